/*
 * Sends the form's name and password either to sign in or to sign up, and tells the owner how it
 * ended. A refused attempt shows its error and leaves the dialog open. Success and cancelling both
 * close it, each with its own event.
 */
#include "game/screens/social/sign_in_dialog.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/mm.h"
#include "net/client.h"

namespace game {

SignInDialog::SignInDialog()
    : Overlay("ui/social/sign_in"),
      form{.name = Part<ui::InputField>("InputField_Name"),
           .password = Part<ui::InputField>("InputField_Password"),
           .error = Part<ui::Text>("Text_Error"),
           .buttons = {Part<ui::Button>("Button_SignIn"), Part<ui::Button>("Button_SignUp")}} {
  OnButton("Button_SignIn", [this] { Submit(false); });
  OnButton("Button_SignUp", [this] { Submit(true); });
  OnButton("Background/Button_Close", &SignInDialog::Cancel);
  form.Clear();
}

void SignInDialog::Submit(bool isNew) {
  form.Lock();
  const auto reply = WhileAlive(*this, [this](const net::Result<net::Done>& result) {
    // Cancel may have closed the dialog while the request ran. Its late reply is then dropped, so
    // onSignedIn does not follow onGivenUp.
    if (!IsActive()) return;
    if (!result) return form.ShowError(result.error->message);
    Close();
    onSignedIn();
  });
  const auto request = isNew ? &net::SocialClient::SignUp : &net::SocialClient::SignIn;
  (MM::Net().Social().*request)(form.name->Value(), form.password->Value(), reply);
}

void SignInDialog::Cancel() {
  // Read before Close, which destroys the objects that hold the text.
  const std::string error = form.error->Value();
  Close();
  onGivenUp(error);
}

}  // namespace game
