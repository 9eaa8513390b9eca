// A new player's first screen: takes a name, creates the account, offers three avatars and leads on to the tutorial.
// It lives for one visit of the menu scene.
#pragma once

#include <string>
#include <string_view>

#include "game/core/ui/ui_element.h"

namespace game {

/// Why a player may not have this name; empty when it is fine.
std::string_view NameError(std::string_view name);

class ChooseNamePopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_CHOOSE_NAME;

  ChooseNamePopup() : UIElement("ChooseNamePopup") {}

  void Init() override;
  void Show() override;

  bool IsShow() const { return IsActive(); }

 private:
  void OnEndEditName(const std::string& newData);
  void OnClickButtonOk();
  void OnClickButtonIconOk();
  void SendName(bool isNewAccount);
  void OnFailed(std::string_view error);
  void SetError(std::string_view errorText);
  void SetInfo(std::string_view info);
  void SetMessage(std::string_view message, Color color);
  void OfferTutorial();
};

}  // namespace game
