// The two ways out of a match: saving or giving up alone, and leaving online.
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/core/ui/ui_element.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_online_manager.h"

namespace game {
namespace {

void GoToMenu() { MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU); }

// Leaves a match either with the game saved or with the save flag cleared. The back button only
// closes the popup.
class SaveExitPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_SAVE_EXIT;

  SaveExitPopup() : UIElement("SaveExitPopup") {}

  void Init() override {
    // Save and Exit are static, so they go in as plain callables, while Close is called on the
    // panel that the click belongs to.
    OnButton("Background/SaveButton", Save);
    OnButton("Background/ExitButton", Exit);
    OnButton("Background/Button_Back", &SaveExitPopup::Close);
  }

 private:
  static void Save() {
    // The save is taken first, while the battle has not been ended yet.
    MM::PlayerManager().SaveGame();
    GoToMenu();
    MM::GameManager().EndBattle();
  }

  static void Exit() {
    // The tutorial has no say over the saved game.
    if (!MM::GameManager().IsTutorial()) MM::PlayerManager().Player().isLocalSave = false;
    MM::GameManager().EndBattle();
    GoToMenu();
  }
};

class AreYouSure_Popup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_ARE_YOU_SURE;

  AreYouSure_Popup() : UIElement("AreYouSure_Popup") {}

  void Init() override {
    OnButton("Button_No", &AreYouSure_Popup::Close);
    OnButton("Button_Yes", Leave);
  }

  // The label is for a solo ranked room only. It is set at every showing, not once in Init,
  // because the room type can differ from one showing to the next.
  void Show() override {
    Part("Image_Back/Panel/Text_Label")
        ->SetActive(MM::OnlineManager().CurrentRoomType() == OnlineGameType::SOLO_RANKED);
    UIElement::Show();
  }

 private:
  static void Leave() {
    // The rating is lowered before the battle is ended and the room is left, so the penalty is
    // handled while the match still stands.
    MM::OnlineManager().DecreaseLeaverRating(/*isByAverage=*/true, /*isShowInfoPopup=*/false);
    MM::GameManager().EndBattle();
    MM::OnlineManager().LeaveGame(/*isSaveRoom=*/false);
    GoToMenu();
  }
};

const RegisterScreen<SaveExitPopup> saveExitRegistration;
const RegisterScreen<AreYouSure_Popup> areYouSureRegistration;

}  // namespace
}  // namespace game
