/*
 * Checks a typed name, registers an account if no id is stored, sends the name to the backend and
 * moves on to the tutorial. The OK button leads to SendName, directly or once registration has
 * succeeded, and a newly made account picks an icon before the tutorial. Failures of both requests
 * meet in OnFailed, which unlocks the input again. The new id is saved before the name is sent, so
 * a retry after a failed naming does not register twice.
 */
#include "game/screens/menu/choose_name_popup.h"

#include <algorithm>
#include <charconv>

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/i_data_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/utilites.h"
#include "game/match/i_player_manager.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

const RegisterScreen<ChooseNamePopup> registration;

constexpr int shortestName = 3;
constexpr int longestName = 20;
constexpr int starterIcons = 3;
constexpr Color errorColor{1, 0, 0};
constexpr Color infoColor{1, 1, 1};

constexpr std::string_view inputName = "Panel_Back/Panel_CooseName/Image_InputFieldNameBack/InputField_Name";
constexpr std::string_view buttonOk = "Panel_Back/Panel_CooseName/Button_Ok";
constexpr std::string_view buttonReturningPlayer = "Panel_Back/Panel_CooseName/Button_ReturningPlayer";

std::string IconToggle(int icon) { return "Panel_ChooseIcon/ToggleGroup_Icons/Toggle_Icon" + std::to_string(icon); }

/// In UTF-16 code units.
int LengthOf(std::string_view name) {
  // In UTF-8 every byte of the form 10xxxxxx continues a character, so the other bytes count the
  // characters. Those that start with 0xF0 or more take four bytes and two UTF-16 units, hence the
  // second count: "é" gives 1 and an emoji such as a smiling face gives 2.
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  const auto startsPair = [](unsigned char byte) { return byte >= 0xF0; };
  return static_cast<int>(std::ranges::count_if(name, startsCharacter) + std::ranges::count_if(name, startsPair));
}

bool IsNumber(std::string_view name) {
  if (Utilites::IsDigitsOnly(name)) return true;
  name = engine::Trim(name);
  // from_chars accepts a minus but no plus, so one plus is removed first. "+7" becomes 7, while
  // "+-7" keeps its plus and fails.
  if (name.starts_with('+') && !name.starts_with("+-")) name.remove_prefix(1);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
  // The whole text has to be used up: "12a" stops at the letter and is no number. Signed values
  // beyond 64 bits fail too.
  return error == std::errc() && end == name.end();
}

// Plain ranges keep the locale out of it, and the bytes of accented letters fall outside them.
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool HasAccount() { return !MM::DataManager().GetString(StorageDataField::CUSTOM_ID).empty(); }

void Store(StorageDataField field, const std::string& value) {
  MM::DataManager().Set(field, value);
  MM::DataManager().SavePlayerData();
}

}  // namespace

// The first rule broken decides the message, and an empty name is already too short. "two words"
// is invalid for its space, "12345" is told to use latin characters, and "Rook7" passes. The space
// test comes before IsNumber, which trims its input. The results are views of literals, so they
// stay valid.
std::string_view NameError(std::string_view name) {
  constexpr std::string_view invalid = "Name contains invalid characters";
  if (LengthOf(name) < shortestName) return "Name too short";
  if (LengthOf(name) > longestName) return "Name too long";
  if (name.find(' ') != name.npos) return invalid;
  if (IsNumber(name)) return "Use latin characters";
  return std::ranges::all_of(name, IsLetterOrDigit) ? std::string_view() : invalid;
}

void ChooseNamePopup::Init() {
  Part("Panel_ChooseIcon")->SetActive(false);
  for (int icon = 0; icon < starterIcons; ++icon) {
    Part<ui::Image>(IconToggle(icon))->SetSprite(ui::Sprite::Named(AvatarSprite(icon)));
  }
  OnButton("Panel_ChooseIcon/Button_Ok", &ChooseNamePopup::OnClickButtonIconOk);
  OnButton(buttonOk, &ChooseNamePopup::OnClickButtonOk);
  OnButton(buttonReturningPlayer, [this] {
    // The press has ended the edit that Show began, which is no reason to scold.
    if (Part<ui::InputField>(inputName)->Value().empty()) SetInfo({});
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_RETRIEVE_DATA);
  });
  Part<ui::InputField>(inputName)->onEndEdit.Subscribe(*this, &ChooseNamePopup::OnEndEditName);
  OnEnter(inputName, buttonOk);
}

void ChooseNamePopup::Show() {
  // OK stays off until an edit ends with an acceptable name.
  SetUsable(buttonOk, false);
  SetInfo({});
  // Recovery is offered only while no account id is stored.
  Part(buttonReturningPlayer)->SetActive(!HasAccount());
  UIElement::Show();
  Part<ui::InputField>(inputName)->Focus();
}

void ChooseNamePopup::OnEndEditName(const std::string& newData) { SetError(NameError(newData)); }

void ChooseNamePopup::OnClickButtonOk() {
  SetUsable(buttonOk, false);
  // SendName reads the field again after registration, so the name must not change while the
  // requests run. SetError unlocks it.
  SetUsable(inputName, false);
  Part(buttonReturningPlayer)->SetActive(false);
  if (HasAccount()) return SendName(/*isNewAccount=*/false);

  SetInfo("Creating new player...");
  const auto onCreated = [this](const std::string& customId) {
    Store(StorageDataField::CUSTOM_ID, customId);
    SendName(/*isNewAccount=*/true);
  };
  MM::BackendManager().RegisterWithCustomID(WhileAlive(*this, onCreated),
                                            WhileAlive(*this, [this](const std::string& error) { OnFailed(error); }));
}

void ChooseNamePopup::SendName(bool isNewAccount) {
  SetInfo("Set user name...");
  const std::string name = Part<ui::InputField>(inputName)->Value();
  // The name is captured by value, so what gets saved is exactly what was sent.
  const auto onNamed = [this, name, isNewAccount] {
    Store(StorageDataField::NAME, name);
    GetUIClass<MenuPage>()->UpdateUIData();
    if (!isNewAccount) return OfferTutorial();
    Part("Panel_Back")->SetActive(false);
    Part("Panel_ChooseIcon")->SetActive(true);
  };
  MM::BackendManager().SetUserName(name, WhileAlive(*this, onNamed),
                                   WhileAlive(*this, [this](const std::string& error) { OnFailed(error); }));
}

void ChooseNamePopup::OnFailed(std::string_view error) {
  // SetError takes an empty text as success and would turn OK on, so an error without words needs
  // a text of its own. After a failure OK stays off until the next edit ends well.
  SetError(error.empty() ? "Something went wrong. Please try again." : error);
}

void ChooseNamePopup::OnClickButtonIconOk() {
  // The first toggle that is on wins. If none is on, nothing happens and the icon panel stays
  // open.
  for (int icon = 0; icon < starterIcons; ++icon) {
    if (!Part<ui::Toggle>(IconToggle(icon))->IsOn()) continue;
    MM::PlayerManager().Player().Select(ShopItems::ICONS, icon);
    return OfferTutorial();
  }
}

void ChooseNamePopup::OfferTutorial() {
  Close();
  MM::UIManager().ShowPage(UIElementEnum::PAGE_TUTORIAL);
}

void ChooseNamePopup::SetError(std::string_view errorText) {
  SetMessage(errorText, errorColor);
  // An empty text means the name is fine: OK turns on and SetMessage hides the line.
  SetUsable(buttonOk, errorText.empty());
  SetUsable(inputName, true);
}

void ChooseNamePopup::SetInfo(std::string_view info) { SetMessage(info, infoColor); }

void ChooseNamePopup::SetMessage(std::string_view message, Color color) {
  const Handle<ui::Text> line = Part<ui::Text>("Panel_Back/Panel_CooseName/Text_Error");
  line->SetLiteral(message);
  line->SetColor(color);
  line->Owner().SetActive(!message.empty());
}

}  // namespace game
