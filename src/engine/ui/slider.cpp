/*
 * Maps a number in a range onto a bar's fill amount and a handle's anchors, and pointer positions
 * back onto the number. Dragging, animation and a new maximum go through SetValue, which clamps,
 * redraws and raises the event. Load only stores what it reads; Awake shows it.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_builder.h"
#include "engine/ui/image.h"

namespace engine::ui {
namespace {

const RegisterComponent<Slider> registration("slider");

}  // namespace

void Slider::Load(const Node& node) {
  Selectable::Load(node);
  node.Read("min", _min);
  node.Read("max", _max);
  node.Read("value", _value);
  _bar = ObjectLink::Read(node, "bar", Owner());
  _handle = ObjectLink::Read(node, "handle", Owner());
}

void Slider::SetValue(float value) {
  // Written so that 0 / 0 counts as the least.
  value = value > _min ? std::min(value, std::max(_min, _max)) : _min;
  const bool changed = std::exchange(_value, value) != value;
  // Runs even when the value stays, since a new maximum alone moves the fraction: 5 of 10 is 0.5,
  // 5 of 20 is 0.25.
  Show();
  if (changed) onValueChanged(value);
}

void Slider::SetMaxValue(float max) {
  _max = max;
  // Clamps the old value to the new range: from 0, a value of 8 under a maximum of 5 becomes 5 and
  // raises the event.
  SetValue(_value);
}

float Slider::Fraction() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::Show() {
  if (_bar) _bar->Get<Image>()->SetFillAmount(Fraction());
  const Vec2 place{Fraction(), 0.5f};
  if (_handle) _handle->Get<Rect>()->SetAnchors({place, place});
}

// A mere bar is not a disabled control.
void Slider::Shade(Shading& shading) const {
  if (IsInteractable()) Selectable::Shade(shading);
}

bool Slider::Takes(PointerAction action) const { return IsInteractable() && action != PointerAction::Wheel; }

void Slider::OnPointer(PointerAction action, const PointerEvent& event) {
  Selectable::OnPointer(action, event);
  if ((action != PointerAction::Down && action != PointerAction::Drag) || !IsUsable()) return;
  SetValue(glm::mix(_min, _max, Area().CanvasBox().FractionOf(event.position).x));
}

bool Slider::Animate(std::string_view property, Vec4 value) {
  if (property == "value") SetValue(value.x);
  return property == "value";
}

}  // namespace engine::ui
