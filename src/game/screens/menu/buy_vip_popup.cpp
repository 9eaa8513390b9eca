// The VIP offer. Accepting it costs nothing, and lasts until the game closes.
#include "engine/base/console.h"
#include "game/config/config.h"
#include "game/core/mm.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/ui_element.h"
#include "game/match/i_player_manager.h"
#include "game/screens/menu/menu_page.h"

namespace game {
namespace {

class BuyVipPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_BUY_VIP;

  BuyVipPopup() : UIElement("BuyVipStatusPopup") {}

  void Init() override {
    OnDismiss("Button_Close", &BuyVipPopup::Close);
    OnClick("Panel_Back/Buttom_Buy", &BuyVipPopup::BuyVipButton);
    SetText("Panel_Back/Text_Price", std::string(Config::vipStatusPrice));
  }

 private:
  void BuyVipButton() {
    if (std::exchange(MM::PlayerManager().Player().hasVipStatus, true)) return;
    PlayButtonSound();
    engine::console::Log("Buy VIP ");
    // The menu shows the status at once, not only after its next reload.
    if (auto* menu = GetUIClass<MenuPage>()) menu->SetVipStatus();
    Close();
  }
};

const RegisterScreen<BuyVipPopup> registration;

}  // namespace
}  // namespace game
