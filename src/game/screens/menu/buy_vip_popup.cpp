// The VIP offer. Accepting it costs nothing, and lasts until the game closes.
#include "engine/base/console.h"
#include "game/config/config.h"
#include "game/core/mm.h"
#include "game/core/ui/ui_element.h"
#include "game/match/i_player_manager.h"

namespace game {
namespace {

class BuyVipPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_BUY_VIP;

  BuyVipPopup() : UIElement("BuyVipStatusPopup") {}

  void Init() override {
    OnDismiss("Button_Close", &BuyVipPopup::Close);
    OnClick("Panel_Back/Buttom_Buy", &BuyVipPopup::BuyVipButton);
    // The price is display text only; BuyVipButton never reads it.
    SetText("Panel_Back/Text_Price", std::string(Config::vipStatusPrice));
  }

 private:
  void BuyVipButton() {
    // The exchange sets the flag and returns its old value. A player who already has the status
    // therefore stops here, with no sound, no log line and the popup still open. Nothing here
    // writes the flag to storage.
    if (std::exchange(MM::PlayerManager().Player().hasVipStatus, true)) return;
    PlayButtonSound();
    engine::console::Log("Buy VIP ");
    Close();
  }
};

const RegisterScreen<BuyVipPopup> registration;

}  // namespace
}  // namespace game
