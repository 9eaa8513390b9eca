// The menu's message with one button.
#pragma once

#include "game/core/ui/ui_element.h"

namespace game {

class MenuInfoPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_MENU_INFO_POPUP;

  MenuInfoPopup() : UIElement("MenuInfoPopup") {}

  /// Shows the popup too.
  void SetData(std::string title, std::string description, std::string buttonText);

  void Init() override;
};

}  // namespace game
