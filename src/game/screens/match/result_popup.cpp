/*
 * Fills the end-of-match popup and leads the player out of the match. Init binds the buttons and
 * the cards, so it has to run before SetResult, which writes the figures and deals the line-up
 * onto those cards. The OK button ends the battle and then goes on to the leaderboards or the main
 * menu.
 */
#include "game/screens/match/result_popup.h"

#include "game/core/i_state_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/screens/match/card_list.h"
#include "game/services/i_sharing_manager.h"

namespace game {
namespace {

// Its constructor runs at program start and registers the popup, so no other code here has to do
// so.
const RegisterScreen<ResultPopup> registration;

void OnClickButtonShare() { MM::SharingManager().ShareImageWithText(); }

}  // namespace

ResultPopup::ResultPopup() : UIElement("ResultPopup") {}

ResultPopup::~ResultPopup() = default;

void ResultPopup::Init() {
  OnButton("Background/OkButton", &ResultPopup::OnOkButtonEvent);
  OnButton("Background/Button_Share", OnClickButtonShare);
  slots = BindCards(*Part("Background/Panel_Characters/HandHolder"), Slot::Kind::Result);
}

void ResultPopup::SetResult(RoundResult result, std::string_view time, int round, int winCount, int loseCount,
                            int winStreak, const UnitList& characters) {
  SetText("Background/ResultText", std::string(NameOf(result)));
  Part("Background/Image_Win")->SetActive(result == RoundResult::WIN);
  // Anything but a win counts as lost here, so exactly one of the two images is shown.
  Part("Background/Image_Lose")->SetActive(result != RoundResult::WIN);
  SetText("Background/Text_Time", std::string(time));
  SetText("Background/Text_Level", std::to_string(round));
  SetText("Background/Text_Win", std::to_string(winCount));
  SetText("Background/Text_Lose", std::to_string(loseCount));
  SetText("Background/Text_WinStreak", std::to_string(winStreak));
  FillCards(slots, characters);
}

void ResultPopup::OnOkButtonEvent() {
  // The battle ends before either way out is taken. Online the popup then makes room for the next
  // one; alone, the change of state leaves the match.
  MM::GameManager().EndBattle();
  if (IsOnlineMatch()) {
    Close();
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_ONLINE_LEADERBOARDS);
  } else {
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  }
}

}  // namespace game
