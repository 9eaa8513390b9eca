// A value in a range, shown as a bar: <slider bar="Fill" handle="Knob" min="0" max="1" value="0.5"/>
// It sets the fill amount of the image at `bar` and the anchor of `handle`. Only with interactable="true" can the
// player move it.
#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

class Slider final : public Selectable {
 public:
  Slider() : Selectable(Feedback::Tint) { SetInteractable(false); }

  float Value() const { return _value; }
  /// Kept within the range. Raises onValueChanged if that changes it.
  void SetValue(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetMaxValue(float max);
  /// From 0 to 1.
  float Fraction() const;

  Event<float> onValueChanged;

  void Load(const Node& node) override;
  void Awake() override { Show(); }
  void Shade(Shading& shading) const override;
  bool Blocks() const override { return IsInteractable(); }
  bool Takes(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  /// "value".
  bool Animate(std::string_view property, Vec4 value) override;

 private:
  void Show();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  ObjectLink _bar;
  ObjectLink _handle;
};

}  // namespace engine::ui
