// The form for an e-mail address and a password. Its opener chooses what it is for, and then shows it.
#pragma once

#include "game/core/ui/ui_element.h"
#include "game/screens/social/credentials_form.h"

namespace game {

class MailPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_MAIL;

  MailPopup();

  /// To log in to an existing account.
  void SetRetrieveData();
  /// To link the current account.
  void SetLinkData();

  void Init() override;
  void Show() override;
  void Hide() override;

 private:
  void Submit();
  void OnEditFinished();

  CredentialsForm form;
  bool isRetrieve = false;
};

}  // namespace game
