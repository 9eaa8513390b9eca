// Things to press. Their hover, pressed and disabled looks reach everything below their object.
//   <image name="Button_OK" sprite="button-green"><button/> … </image>
#pragma once

#include "engine/base/event.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Takes: interactable; feedback="full|tint|none" (tint does not shrink when pressed);
/// disabled="dim|lit|same" (lit is for a tab that is disabled while it is the chosen one).
class Selectable : public Widget {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Running and interactable, and so is every group above it.
  bool IsUsable() const;

  void Load(const Node& node) override;
  void OnDisable() override;
  void Shade(Shading& shading) const override;
  bool Blocks() const override { return true; }
  bool Takes(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;

 protected:
  enum class Feedback { Full, Tint, None };

  explicit Selectable(Feedback feedback = Feedback::Full) : _feedback(feedback) {}
  virtual void OnClick() {}

 private:
  enum class DisabledLook { Dim, Lit, Same };

  Feedback _feedback;
  DisabledLook _disabledLook = DisabledLook::Dim;
  bool _interactable = true;
  bool _hovered = false;
  bool _pressed = false;
};

class Button final : public Selectable {
 public:
  Event<> onClick;

 private:
  void OnClick() override { onClick(); }
};

/// <toggle on="true" mark="Check" group=".."/>: `mark` is shown while it is on; `group` has the <toggle-group>.
class Toggle final : public Selectable {
 public:
  bool IsOn() const { return _on; }
  /// Raises onValueChanged if that changes it, after the rest of its group has been switched off.
  void SetOn(bool on);

  Event<bool> onValueChanged;

  void Load(const Node& node) override;

 private:
  void OnClick() override;
  void SwitchOffOthers(const Object& below);

  bool _on = false;
  ObjectLink _mark;
  ObjectLink _group;
};

/// At most one of the toggles below it that name it is on. A click switches that one off only with allow-none="true".
class ToggleGroup final : public Widget {
 public:
  bool AllowsNone() const { return _allowsNone; }

  void Load(const Node& node) override;

 private:
  bool _allowsNone = false;
};

}  // namespace engine::ui
