// STAND-IN: the main menu, reduced to the two ways into the single-player match.
#include "engine/ui/button.h"
#include "game/core/mm.h"
#include "game/core/ui/ui_element.h"
#include "game/match/i_player_manager.h"
#include "game/screens/menu/solo_game.h"

namespace game {
namespace {

class MenuPage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_MENU;

  MenuPage() : UIElement("MenuPage") {}

  void Init() override {
    OnButton("Button_Endurance", StartNewSoloGame);
    OnButton("Button_Continue", ContinueSoloGame);
  }

  void Show() override {
    Part<ui::Button>("Button_Continue")->SetInteractable(MM::PlayerManager().Player().isLocalSave);
    UIElement::Show();
  }
};

const RegisterScreen<MenuPage> registration;

}  // namespace
}  // namespace game
