/*
 * Moves a form between open and locked, clearing or filling the error line to match. The methods
 * can be const because they change the widgets behind the handles, not the handles.
 */
#include "game/screens/social/credentials_form.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Fields and buttons switch together, so a caller can read the lock from the name field.
void SetUsable(const CredentialsForm& form, bool usable) {
  form.name->SetInteractable(usable);
  form.password->SetInteractable(usable);
  for (const auto& button : form.buttons) button->SetInteractable(usable);
}

}  // namespace

void CredentialsForm::Clear() const {
  name->SetValue("");
  password->SetValue("");
  HideError();
  SetUsable(*this, true);
}

void CredentialsForm::Lock() const {
  HideError();
  SetUsable(*this, false);
}

void CredentialsForm::ShowError(const std::string& text) const {
  error->SetLiteral(text.empty() ? "Something went wrong. Please try again." : text);
  error->Owner().SetActive(true);
  SetUsable(*this, true);
}

void CredentialsForm::HideError() const {
  error->SetText("");
  error->Owner().SetActive(false);
}

}  // namespace game
