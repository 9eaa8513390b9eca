/*
 * Takes a mail address and a password, either to log in to an existing account or to link them to
 * the current one. SetRetrieveData and SetLinkData choose which, and Submit reads that choice, so
 * the caller picks one before showing the popup. Submit locks the form while the backend is asked,
 * and a failure unlocks it with an error.
 */
#include "game/screens/social/mail_popup.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

using enum UIElementEnum;

const RegisterScreen<MailPopup> registration;

constexpr char buttonOk[] = "Button_LogInOk";
constexpr char buttonBack[] = "Button_Back";

void OnLinked() {
  for (const UIElementEnum popup : {POPUP_SETTINGS, POPUP_MAIL}) MM::UIManager().HidePopup(popup);
}

void OnRecovered(const std::string& customId, const std::string& displayName) {
  // The answer may come after the menu page has gone, and then no account is adopted.
  if (auto* menu = GetUIClass<MenuPage>()) menu->AdoptAccount(customId, displayName);
}

}  // namespace

// Back is among the form's buttons, so it is locked along with OK during a request.
MailPopup::MailPopup()
    : UIElement("MailPopup"),
      form{.name = Part<ui::InputField>("Image_InputFieldMailBack/InputField_Mail"),
           .password = Part<ui::InputField>("Image_InputFieldPasswordBack/InputField_Password"),
           .error = Part<ui::Text>("Text_Error"),
           .buttons = {Part<ui::Button>(buttonOk), Part<ui::Button>(buttonBack)}} {}

void MailPopup::Init() {
  for (const auto& field : {form.name, form.password}) {
    field->onEndEdit.Subscribe(*this, [this](const std::string&) { OnEditFinished(); });
  }
  OnButton(buttonOk, &MailPopup::Submit);
  OnButton(buttonBack, &MailPopup::Close);
}

void MailPopup::SetRetrieveData() {
  isRetrieve = true;
  SetText("Text_Label", "Log In");
}

void MailPopup::SetLinkData() {
  isRetrieve = false;
  SetText("Text_Label", "Link to your game account.");
}

void MailPopup::Show() {
  form.Clear();
  // Must follow Clear, which enables every button of the form; the other way round, OK could be
  // tapped on empty fields.
  Part<ui::Button>(buttonOk)->SetInteractable(false);
  UIElement::Show();
}

void MailPopup::Hide() {
  UIElement::Hide();
  // Cleared on hiding as well, so the password does not stay in its field.
  form.Clear();
}

void MailPopup::OnEditFinished() {
  // Locking the form ends an edit too.
  if (!form.name->IsInteractable()) return;
  form.HideError();
  Part<ui::Button>(buttonOk)->SetInteractable(true);
}

void MailPopup::Submit() {
  // Locked before the request, so a second tap cannot send another while the first is pending.
  form.Lock();
  const auto onFail = WhileAlive(*this, [this](const std::string& error) { form.ShowError(error); });
  if (isRetrieve) {
    MM::BackendManager().LoginWithEmail(form.name->Value(), form.password->Value(), OnRecovered, onFail);
  } else {
    MM::BackendManager().LinkMailAndPass(form.name->Value(), form.password->Value(), OnLinked, onFail);
  }
}

}  // namespace game
