/*
 * Moves a larger content object behind a clipped view. Dragging, the wheel and Reveal all go
 * through SetOffset, which clamps the offset and shifts the content. Dragging the content also
 * builds up a speed, which Update lets fade and, after the release, turns into a glide. The grip,
 * set at BeginDrag and cleared at EndDrag or OnDisable, tells what is held.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/scene_builder.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

const RegisterComponent<ScrollView> registration("scroll");

constexpr float wheelStep = 90;
constexpr float speedKeptPerFrame = 0.93f;
constexpr float speedKeptWhileHeld = 0.7f;
constexpr float restingSpeed = 10;
constexpr float barWidth = 6;
constexpr float barGrip = 22;
constexpr float barMargin = 4;
constexpr float shortestBar = 40;

}  // namespace

void ScrollView::Load(const Node& node) {
  Widget::Load(node);
  Area().SetClips(true);
  _content = node.Has("content") ? ObjectLink::Read(node, "content", Owner()) : ObjectLink(Owner().Find("#0"));
  if (!_content) node.Fail("a scroll view needs content");
  _axis = node.Choose("direction", _axis, {{"horizontal", 0}, {"vertical", 1}});
  node.Read("bar-color", _barColor);
}

float ScrollView::MaxOffset() const {
  if (!_content) return 0;
  const float hidden = _content->Get<Rect>()->Size()[_axis] - _content->Parent()->FindAbove<Rect>()->Size()[_axis];
  return hidden < 1 ? 0 : hidden;
}

void ScrollView::SetOffset(float offset) {
  offset = std::clamp(offset, 0.0f, MaxOffset());
  const float moved = offset - std::exchange(_offset, offset);
  // Moves by the difference, so a position the content had apart from scrolling is kept.
  if (_content) _content->SetLocalPosition(_content->LocalPosition() + Vec3{Direction() * moved, 0});
}

void ScrollView::Reveal(const Object& object) {
  const Rect* rect = object.Find<Rect>();
  if (!rect) return;
  const Box view = Area().LocalBox();
  const Box box = rect->LocalBox().Transformed(glm::inverse(Owner().Matrix()) * object.Matrix());
  // In a vertical view from -300 to 300, an object from -450 to -400 gives a shift of 150, which
  // raises its lower edge to -300.
  const float shift =
      std::max(view.min[_axis] - box.min[_axis], 0.0f) - std::max(box.max[_axis] - view.max[_axis], 0.0f);
  _speed = 0;
  SetOffset(_offset + shift * Direction()[_axis]);
}

void ScrollView::Update() {
  // The speed fades faster while held, so a rest before letting go leaves little throw: 1000 falls
  // to 343 in three frames.
  _speed =
      std::abs(_speed) < restingSpeed ? 0 : _speed * (_grip == Grip::None ? speedKeptPerFrame : speedKeptWhileHeld);
  const float glide = _grip == Grip::None ? _speed * Time::UnscaledDelta() : 0;
  // Even at rest, because the content may have shrunk.
  if (_offset > 0 || glide != 0) SetOffset(_offset + glide);
}

void ScrollView::OnDisable() {
  _grip = Grip::None;
  _speed = 0;
}

bool ScrollView::Takes(PointerAction action) const {
  using enum PointerAction;
  // A drag under way is followed to its end, even if the content has meanwhile become too small to
  // scroll.
  if (action == Drag || action == EndDrag) return _grip != Grip::None;
  return (action == BeginDrag || action == Wheel) && MaxOffset() > 0;
}

void ScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Wheel) {
    _speed = 0;
    SetOffset(_offset - event.delta.y * wheelStep);
  } else if (action == PointerAction::BeginDrag) {
    const Box box = Area().CanvasBox();
    // Where the press began decides, as the pointer may have left the bar by now. The bar runs
    // along the right edge, or along the bottom.
    const float fromEdge = _axis == 1 ? box.max.x - event.pressPosition.x : event.pressPosition.y - box.min.y;
    _grip = fromEdge < barGrip ? Grip::Bar : Grip::Content;
    _speed = 0;
  } else if (action == PointerAction::Drag) {
    Drag(event.delta);
  } else {
    _grip = Grip::None;
  }
}

void ScrollView::Drag(Vec2 delta) {
  const float moved = glm::dot(delta, Direction());
  // With a view of 600 and content of 900, the bar is 392 long and travels 200 for an offset of
  // 300, so pulling it down by 20 scrolls by 30.
  if (_grip == Grip::Bar) return SetOffset(_offset - moved * MaxOffset() / BarTravel());
  SetOffset(_offset + moved);
  _speed = glm::mix(_speed, moved / Time::UnscaledDelta(), 0.5f);
}

float ScrollView::BarLength() const {
  const float view = Area().Size()[_axis];
  return std::max(shortestBar, view * view / (view + MaxOffset()) - 2 * barMargin);
}

float ScrollView::BarTravel() const { return std::max(1.0f, Area().Size()[_axis] - 2 * barMargin - BarLength()); }

void ScrollView::PaintOverChildren(Painter& painter) const {
  const float range = MaxOffset();
  if (range == 0 || _barColor.a == 0) return;
  const Box track = Area().LocalBox().Inset({barMargin, barMargin, barMargin, barMargin});
  // The content may have shrunk since the offset was last clamped.
  const float start = BarTravel() * std::min(_offset / range, 1.0f);
  const float end = start + BarLength();
  const Box bar = _axis == 1 ? Box{track.max - Vec2{barWidth, end}, track.max - Vec2{0, start}}
                             : Box{track.min + Vec2{start, 0}, track.min + Vec2{end, barWidth}};
  painter.Fill(bar, _barColor);
}

}  // namespace engine::ui
