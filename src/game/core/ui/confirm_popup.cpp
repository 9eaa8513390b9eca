/*
 * Asks a question with the caller's texts and closes on any of its three controls; only a yes runs
 * the stored action first.
 */
#include "game/core/ui/confirm_popup.h"

namespace game {
namespace {
const RegisterScreen<ConfirmPopup> registration;
}

void ConfirmPopup::Init() {
  OnButton("Panel_Back/Panel/Buttom_Yes", &ConfirmPopup::Confirm);
  OnButton("Panel_Back/Panel/Buttom_No", &ConfirmPopup::Close);
  OnButton("Image_Fade", &ConfirmPopup::Close);
}

void ConfirmPopup::SetData(std::string title, std::string description, std::function<void(int)> action) {
  SetText("Panel_Back/Panel/Text_NameComplete", std::move(title));
  SetText("Panel_Back/Panel/Text_Name", std::move(description));
  // An empty action is allowed: a yes then does no more than close the popup.
  confirmAction = std::move(action);
}

void ConfirmPopup::Confirm() {
  // A copy, because the action may set the next one.
  if (const auto action = confirmAction) action(0);
  Close();
}

}  // namespace game
