// The menu's yes-or-no question.
#pragma once

#include "game/core/ui/ui_element.h"

namespace game {

class ConfirmPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_CONFIRM;

  ConfirmPopup() : UIElement("ConfirmPopup") {}

  /// A yes calls `action` with 0. The caller shows the popup.
  void SetData(std::string title, std::string description, std::function<void(int)> action);

  void Init() override;

 private:
  void Confirm();

  std::function<void(int)> confirmAction;
};

}  // namespace game
