/*
 * Turns a frame's input into pointer and key events for widgets. TakeInput answers the world's
 * input signal, with keys before the pointer: it finds the topmost object hit, updates the hovered
 * chain, then handles a press or a move, and a release last. Press picks the objects that are to
 * take the down, click and drag, and Move and Release work on that choice until the release clears
 * it. Canvases are held by handle and passed over when gone or not running.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace engine::ui {
namespace {

/// Things may move under a resting pointer, but looking every frame would be a waste.
constexpr int framesBetweenLooks = 12;

bool AnyWidget(const Object& object, auto test) {
  const Rect* rect = object.Find<Rect>();
  return rect &&
         std::ranges::any_of(rect->Widgets(), [&](Widget* widget) { return widget->IsRunning() && test(*widget); });
}

Object* Hit(Object& object, Vec2 point) {
  const Rect* rect = object.Find<Rect>();
  const bool inside = rect && rect->Contains(point);
  if (rect && rect->Clips() && !inside) return nullptr;
  // A child may lie outside its parent, so only an object without children is given up here.
  if (!inside && object.ChildCount() == 0) return nullptr;
  if (const Group* group = object.Find<Group>(); group && group->IsRunning() && !group->BlocksPointer()) return nullptr;
  const auto& children = object.OwnedChildren();
  // Backwards, because later siblings are drawn on top.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Object* hit = (*child)->IsActive() ? Hit(**child, point) : nullptr) return hit;
  }
  return inside && AnyWidget(object, [](const Widget& widget) { return widget.Blocks(); }) ? &object : nullptr;
}

void Send(const ObjectRef& object, PointerAction action, const PointerEvent& event) {
  const Rect* rect = object ? object->Find<Rect>() : nullptr;
  if (!rect) return;
  // A copy, because a listener may add components.
  for (Widget* widget : std::vector(rect->Widgets())) {
    if (widget->IsRunning() && widget->Takes(action)) World::Current().Guard([&] { widget->OnPointer(action, event); });
  }
}

InputField* FieldOf(const ObjectRef& object) { return object ? object->Find<InputField>() : nullptr; }

}  // namespace

EventSystem::EventSystem() { World::Current().onInput.Subscribe(*this, &EventSystem::TakeInput); }

EventSystem& EventSystem::Current() { return World::Current().System<EventSystem>(); }

void EventSystem::Add(Canvas& canvas) {
  std::erase(_canvases, Handle<Canvas>());
  _canvases.emplace_back(canvas);
  _enabled = true;
}

std::vector<Canvas*> EventSystem::Canvases() const {
  std::vector<Canvas*> running;
  for (const Handle<Canvas>& canvas : _canvases) {
    if (canvas && canvas->IsRunning()) running.push_back(canvas.Pointer());
  }
  return running;
}

ObjectRef EventSystem::HitAt(Vec2 point) const {
  Object* topmost = nullptr;
  for (const Canvas* canvas : Canvases()) {
    // The loop does not stop at a hit: later canvases are painted over earlier ones, so the last
    // hit wins.
    if (Object* hit = Hit(canvas->Owner(), point)) topmost = hit;
  }
  return topmost;
}

void EventSystem::Select(ObjectRef object) {
  if (object == _selected) return;
  if (InputField* left = FieldOf(std::exchange(_selected, object))) left->OnFocusChanged(false);
  // Losing focus may have led to another selection. The object asked for is then no longer the
  // selected one and must not gain focus.
  if (InputField* entered = FieldOf(object); entered && object == _selected) entered->OnFocusChanged(true);
}

void EventSystem::TakeInput() {
  for (Canvas* canvas : Canvases()) canvas->FitScreen();
  const Input& input = Input::Current();
  if (!_enabled) {
    // It has no hit, so hovered objects get Exit, and a press or drag under way ends without a
    // click.
    const PointerEvent event{input.Pointer(), _pressPosition};
    Hover(event);
    return Release(event, false);
  }
  // Keys first: a frame's input ends with its press or release.
  TakeKeys();
  TakePointer(input);
}

void EventSystem::TakePointer(const Input& input) {
  const Vec2 delta = input.Pointer() - std::exchange(_lastPosition, input.Pointer());
  const bool acted = input.WasPointerPressed() || input.WasPointerReleased() || input.Wheel() != 0;
  const bool idle = !acted && !_dragging && delta == Vec2{0};
  // A resting pointer is looked up only on every 12th frame; a press, release, wheel turn,
  // movement or drag is handled at once.
  if (idle && World::Current().FrameCount() % framesBetweenLooks != 0) return;

  const PointerEvent event{input.Pointer(), _pressPosition, delta, HitAt(input.Pointer())};
  Hover(event);
  if (input.WasPointerPressed()) {
    Press(event);
  } else {
    Move(event);
  }
  if (input.WasPointerReleased()) Release(event, true);
  if (input.Wheel() != 0) {
    Send(FirstToTake(event.hit, PointerAction::Wheel), PointerAction::Wheel, {event.position, {}, {0, input.Wheel()}});
  }
}

void EventSystem::Hover(const PointerEvent& event) {
  std::vector<ObjectRef> chain;
  for (ObjectRef object = event.hit; object; object = object->Parent()) chain.push_back(object);
  const std::vector<ObjectRef> before = std::exchange(_hovered, chain);
  for (const ObjectRef& object : before) {
    // Moving between two children of one parent sends Exit and Enter to the children only, since
    // the parent is in both chains.
    if (std::ranges::find(chain, object) == chain.end()) Send(object, PointerAction::Exit, event);
  }
  for (const ObjectRef& object : chain) {
    if (std::ranges::find(before, object) == before.end()) Send(object, PointerAction::Enter, event);
  }
}

ObjectRef EventSystem::FirstToTake(ObjectRef object, PointerAction action) {
  const auto takes = [&](const Widget& widget) { return widget.Takes(action); };
  while (object && !AnyWidget(*object, takes)) object = object->Parent();
  return object;
}

void EventSystem::Press(PointerEvent event) {
  event.pressPosition = _pressPosition = _draggedTo = event.position;
  _tookLastPress = static_cast<bool>(event.hit);
  // These can be different objects: a button inside something that can be dragged takes the down
  // and the click, while the ancestor takes the drag.
  _pressed = FirstToTake(event.hit, PointerAction::Down);
  _clickable = FirstToTake(event.hit, PointerAction::Click);
  _draggable = FirstToTake(event.hit, PointerAction::BeginDrag);
  const Selectable* selectable = _clickable ? _clickable->Find<Selectable>() : nullptr;
  // A press on empty space or on something unusable clears the selection.
  Select(selectable && selectable->IsUsable() ? _clickable : nullptr);
  Send(_pressed, PointerAction::Down, event);
}

void EventSystem::Move(PointerEvent event) {
  if (!_draggable) return;
  if (!_dragging) {
    if (glm::distance(event.position, _pressPosition) < dragThreshold) return;
    _dragging = true;
    _clickable = {};
    // The pressed object gets its Up early if another takes the drag; otherwise Release sends it.
    if (_pressed != _draggable) Send(std::exchange(_pressed, {}), PointerAction::Up, event);
    Send(_draggable, PointerAction::BeginDrag, event);
  }
  // Measured from the press at first, so the way to the threshold is not lost: a drag that starts
  // 12 units away begins with a delta of 12.
  event.delta = event.position - std::exchange(_draggedTo, event.position);
  if (event.delta != Vec2{0}) Send(_draggable, PointerAction::Drag, event);
}

void EventSystem::Release(const PointerEvent& event, bool mayClick) {
  // The targets are emptied before anything is sent, so that listeners do not meet a press that is
  // over.
  const ObjectRef clickable = std::exchange(_clickable, {});
  const ObjectRef draggable = std::exchange(_draggable, {});
  // Press and release have to find the same object. A drag has emptied the stored one, so no click
  // follows it.
  const bool clicks = mayClick && clickable == FirstToTake(event.hit, PointerAction::Click);
  Send(std::exchange(_pressed, {}), PointerAction::Up, event);
  if (clicks) Send(clickable, PointerAction::Click, event);
  if (std::exchange(_dragging, false)) Send(draggable, PointerAction::EndDrag, event);
}

void EventSystem::TakeKeys() {
  if (const InputField* field = FieldOf(_selected); field && !field->IsUsable()) Select({});
  for (const Keystroke& keystroke : Input::Current().Keystrokes()) {
    // Looked up anew for each key, since the one before may have moved the selection.
    if (InputField* field = FieldOf(_selected)) field->Press(keystroke);
  }
}

}  // namespace engine::ui
