// The game page's buttons.
#include <numeric>

#include "game/config/config.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/combine.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/screens/match/game_page_panels.h"
#include "game/screens/match/spending.h"

namespace game {
namespace {

// Connects the page's buttons to their handlers and carries out what a tap does. BindControls
// makes the connections. The fight, information and shop handlers return at once in the tutorial,
// while the fight and home handlers choose their action by whether the match is online. A tap on
// the fight button also hides it, and SetActiveFightButton brings it back. The cheat handlers
// change the player's own record directly.
constexpr std::string_view fightButton = "Image_Ready";

}  // namespace

void GamePage::BindControls() {
  OnClick(fightButton, &GamePage::OnStartBattleButtonClickedEvent);
  OnClick("SafeArea_Panel/Panel_PlayerInfo/Button_Buy", [] { BuyAdditionalExp(); });
  OnButton("Button_Home", &GamePage::OnMenuButtonClickHandler);
  OnClick("Button_Info", &GamePage::OnOnGetInfoButtonClickHandler);
  OnButton("Button_Shop", &GamePage::OnClickOpenShopButtonHandler);
  OnPress("SafeArea_Panel/Panel_TopCenter/Text_GoldValue/TapImage", [this] { ShowIncomePanel(true); });
  OnClick("CheatPanel/CheatGold", &GamePage::OnClickCheatGoldHandler);
  OnClick("CheatPanel/CheatExp", &GamePage::OnClickCheatExpHandler);
  OnClick("CheatPanel/CheatLevel", &GamePage::OnClickCheatLevelHandler);
}

void GamePage::SetActiveFightButton(bool state) {
  // In the tutorial the button stays hidden even when true is passed. The cards are checked on
  // every call, including the calls that hide the button.
  Part(fightButton)->SetActive(state && !MM::GameManager().IsTutorial());
  CheckCards();
}

bool GamePage::IsFightButtonActive() const { return Part(fightButton)->IsActive(); }

void GamePage::OnStartBattleButtonClickedEvent() {
  IGameManager& match = MM::GameManager();
  if (match.IsTutorial()) return;
  if (IsOnlineMatch()) {
    match.ReadyToFightOnline(false);
  } else {
    // Offline, the page itself moves the match to the waiting phase and starts the clock. The
    // online branch does neither here.
    match.UpdatePhase(GamePhase::WAIT_BATTLE);
    panels->clock.StartTicking();
  }
  PlayButtonSound();
  Part(fightButton)->SetActive(false);
}

void GamePage::OnMenuButtonClickHandler() {
  MM::UIManager().ShowPopup(IsOnlineMatch() ? UIElementEnum::POPUP_ARE_YOU_SURE : UIElementEnum::POPUP_SAVE_EXIT);
}

void GamePage::OnOnGetInfoButtonClickHandler() {
  if (MM::GameManager().IsTutorial()) return;
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CHARACTERS);
  PlayButtonSound();
}

void GamePage::OnClickOpenShopButtonHandler() {
  const IGameManager& match = MM::GameManager();
  if (match.IsTutorial() || !IsWatchingOwnBoard()) return;
  if (!match.IsGameStarted() || match.GetCurrentPhase() == GamePhase::NONE) return;
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SHOP);
}

void GamePage::OnClickCheatGoldHandler() {
  OwnRecord().gold = maxGold;
  GoldUpAnim();
  SetGold();
}

void GamePage::OnClickCheatExpHandler() {
  AddOwnExp(1);
  ReportOwnAction(RoomProperties::PLAYER_BUY_EXP);
}

void GamePage::OnClickCheatLevelHandler() {
  // Adds the sum of all steps in one call: steps of 2, 4 and 6 would add 12.
  AddOwnExp(std::reduce(Config::playerExperienceSteps.begin(), Config::playerExperienceSteps.end()));
}

}  // namespace game
