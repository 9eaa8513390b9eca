/*
 * Shows a message whose button text the caller chooses; the button and the backdrop both do
 * nothing but close it.
 */
#include "game/core/ui/menu_info_popup.h"

#include "game/core/ui/i_ui_manager.h"

namespace game {
namespace {
const RegisterScreen<MenuInfoPopup> registration;
}

void MenuInfoPopup::Init() {
  OnButton("Panel_Back/Panel/Buttom_Ok", &MenuInfoPopup::Close);
  OnButton("Image_Fade", &MenuInfoPopup::Close);
}

void MenuInfoPopup::SetData(std::string title, std::string description, std::string buttonText) {
  SetText("Panel_Back/Panel/Text_NameComplete", std::move(title));
  SetText("Panel_Back/Panel/Text_Name", std::move(description));
  SetText("Panel_Back/Panel/Buttom_Ok/Text_NameBtn", std::move(buttonText));
  // Comes last, so that the popup appears with its new texts already in place.
  MM::UIManager().ShowPopup(key);
}

}  // namespace game
