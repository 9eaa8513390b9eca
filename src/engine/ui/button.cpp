/*
 * Keeps the hovered, pressed and enabled state of things that can be clicked and turns it into
 * shading. Pointer events reach Selectable::OnPointer, which records the state and passes a click
 * on to OnClick only while IsUsable holds; Button raises an event there and Toggle flips itself.
 * Toggles that name the same group object find each other by a walk through the tree below it.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_builder.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

const RegisterComponent<Button> buttonRegistration("button");
const RegisterComponent<Toggle> toggleRegistration("toggle");
const RegisterComponent<ToggleGroup> groupRegistration("toggle-group");

constexpr float hoverBrightness = 1.14f;
constexpr float pressedBrightness = 0.86f;
constexpr float pressedScale = 0.96f;
constexpr float disabledBrightness = 0.7f;
constexpr float unchosenBrightness = 0.7f;

}  // namespace

void Selectable::Load(const Node& node) {
  Widget::Load(node);
  node.Read("interactable", _interactable);
  _feedback = node.Choose("feedback", _feedback,
                          {{"full", Feedback::Full}, {"tint", Feedback::Tint}, {"none", Feedback::None}});
  _disabledLook = node.Choose("disabled", _disabledLook,
                              {{"dim", DisabledLook::Dim}, {"lit", DisabledLook::Lit}, {"same", DisabledLook::Same}});
}

// Walks from its own object up to the root. A group that is not running has no say.
bool Selectable::IsUsable() const {
  if (!_interactable || !IsRunning()) return false;
  for (ObjectRef object = Owner(); object; object = object->Parent()) {
    const Group* group = object->Find<Group>();
    if (group && group->IsRunning() && !group->IsInteractable()) return false;
  }
  return true;
}

// A widget that is not running is sent no Exit or Up, so the state would otherwise stick.
void Selectable::OnDisable() { _hovered = _pressed = false; }

void Selectable::Shade(Shading& shading) const {
  if (!_interactable) {
    // What is grey already is not darkened a second time.
    if (_disabledLook != DisabledLook::Dim || shading.grey) return;
    shading.brightness *= disabledBrightness;
    shading.grey = true;
    return;
  }
  if (_disabledLook == DisabledLook::Lit) shading.brightness *= unchosenBrightness;
  if (_feedback == Feedback::None || !_hovered || !IsUsable()) return;
  shading.brightness *= _pressed ? pressedBrightness : hoverBrightness;
  if (_pressed && _feedback == Feedback::Full) shading.scale *= pressedScale;
}

bool Selectable::Takes(PointerAction action) const {
  using enum PointerAction;
  return action == Enter || action == Exit || action == Down || action == Up || action == Click;
}

void Selectable::OnPointer(PointerAction action, const PointerEvent&) {
  using enum PointerAction;
  if (action == Enter || action == Exit) _hovered = action == Enter;
  if (action == Down || action == Up) _pressed = action == Down;
  if (action == Click && IsUsable()) OnClick();
}

void Toggle::Load(const Node& node) {
  Selectable::Load(node);
  node.Read("on", _on);
  _mark = ObjectLink::Read(node, "mark", Owner());
  _group = ObjectLink::Read(node, "group", Owner());
  if (_mark) _mark->SetActive(_on);
}

void Toggle::SetOn(bool on) {
  // The new value is stored before anyone is told, so a listener that sets the same value again
  // ends here.
  if (std::exchange(_on, on) == on) return;
  if (_mark) _mark->SetActive(on);
  if (on && _group) SwitchOffOthers(*_group);
  onValueChanged(on);
}

void Toggle::SwitchOffOthers(const Object& below) {
  for (const ObjectRef& child : below.Children()) {
    Toggle* other = child->Find<Toggle>();
    // Toggles that name another group are left alone, but the walk still goes on beneath them.
    if (other && other != this && other->_group == _group) other->SetOn(false);
    SwitchOffOthers(*child);
  }
}

void Toggle::OnClick() {
  const ToggleGroup* group = _group ? _group->Find<ToggleGroup>() : nullptr;
  const bool maySwitchOff = !_group || (group && group->AllowsNone());
  // If it is on and may not be switched off, this passes true and SetOn changes nothing. A group
  // object without a toggle-group counts as not allowing none.
  SetOn(!_on || !maySwitchOff);
}

void ToggleGroup::Load(const Node& node) {
  Widget::Load(node);
  node.Read("allow-none", _allowsNone);
}

}  // namespace engine::ui
