// The social sign-in: a name and a password, to sign in with or to sign up. It closes itself, and then raises one of
// its two events. The social service owns it.
#pragma once

#include "game/core/ui/overlay.h"
#include "game/screens/social/credentials_form.h"

namespace game {

class SignInDialog final : public Overlay {
 public:
  SignInDialog();

  Event<> onSignedIn;
  /// With the error that was last shown, if any.
  Event<const std::string&> onGivenUp;

 private:
  void Submit(bool isNew);
  void Cancel();

  CredentialsForm form;
};

}  // namespace game
