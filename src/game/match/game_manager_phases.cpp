// The frame step, and what entering each phase does.
#include "engine/platform/input.h"
#include "engine/platform/rest.h"
#include "engine/scene/world.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/info_popup.h"
#include "game/match/economy.h"
#include "game/match/game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/level_data.h"
#include "game/match/line_up.h"
#include "game/match/seats.h"
#include "game/match/tutorial.h"
#include "game/online/i_ai_manager.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/shop_popup.h"

namespace game {
namespace {

constexpr float hurriedWaitShopTime = 0.1f;

// keepPhaseTime is a marker and not a length: the timer starts again with the full time it already
// has.
void Run(GameTimer& timer, float phaseTime) {
  timer.Start(phaseTime == keepPhaseTime ? timer.GetMaxTime() : phaseTime);
}

// The fraction is cut off, so 4.9 seconds left shows as 4. A stopped timer shows 0.
int SecondsLeft(const GameTimer& timer) { return timer.IsTimerOn() ? static_cast<int>(timer.GetTimeToEnd()) : 0; }

/// These stay up only while the pointer is held.
void HideTooltips(GamePage& page) {
  if (auto* tooltip = GetUIClass<InfoPopup>(); tooltip && tooltip->IsActive()) tooltip->SetOff();
  page.ShowIncomePanel(false);
}

void PayPendingIncome() {
  Player& player = MM::PlayerManager().Player();
  // The pending sum has to be read before it is cleared, and clearing it keeps the next shop phase
  // from paying it again.
  player.SetGold(player.Gold() + player.solo.PendingIncome());
  player.solo.ClearPendingIncome();
}

/// The streak is the one that the round would pay if it went on.
void ShowIncomePreview(GamePage& page, const MatchRecord& record) {
  const int round = record.currentLvl;
  // Both streaks are raised by one, as the coming result would raise one of them. With two wins in
  // a row the preview counts 3, which pays 1 gold from round 3 on.
  page.SetIncome(CalculateBaseIncome(round), CalculateInterestIncome(record.gold), GetWinIncome(round),
                 CalculateStreak(record.winStreak + 1, record.loseStreak + 1, round), CalculateMonsterKill(round));
}

}  // namespace

// The order matters: battles first, since they can end the match, then the drag, then the timers,
// which can change the phase. The drag thus still runs under the phase that the frame began with.
void GameManager::Update() {
  auto* page = GetUIClass<GamePage>();
  // A fight is watched without touching the game, and must stay smooth.
  engine::World::Current().System<engine::Rest>().isHeldOff = page && _isGameStarted && _isBattleStarted;
  if (!_isGameStarted || !page) return;
  if (Input::Current().WasPointerReleased()) HideTooltips(*page);
  if (_isBattleStarted) StepBattles();
  if (!_isGameStarted) return;
  // Online, heroes can be moved only while the fight button is active. Reporting ready turns it
  // off, and a hero still held then goes back to its cell.
  _drag.Update(_gamePhase == GamePhase::SHOP && (!IsOnlineMatch() || page->IsFightButtonActive()));
  StepTimers();
}

void GameManager::StepTimers() {
  const float step = Time::Delta();
  // UpdatePhase stops all timers and starts the battle timer, which the next line can already step
  // in this same frame.
  if (_waitBattleTimer.CheckTimeEvent(step)) UpdatePhase(GamePhase::BATTLE, keepPhaseTime);
  // The tutorial test comes first, so there the battle timer is not even stepped and the fight has
  // no time limit.
  if (!_isTutorial && _battleTimer.CheckTimeEvent(step)) TimeOutBattles();
  if (_waitShopTimer.CheckTimeEvent(step)) EndWaitShop();
  // Running out of shop time counts as being ready. It does not change the phase here.
  if (_shopTimer.CheckTimeEvent(step)) ReadyToFightOnline(true);
}

void GameManager::ClearTimers() {
  for (GameTimer* timer : {&_shopTimer, &_battleTimer, &_waitBattleTimer, &_waitShopTimer}) timer->ClearCurrentValue();
}

int GameManager::GetPhaseTime() const {
  switch (_gamePhase) {
    // An offline shop has no time limit, which -1 tells the caller.
    case GamePhase::SHOP: return IsOnlineMatch() ? SecondsLeft(_shopTimer) : -1;
    case GamePhase::BATTLE: return SecondsLeft(_battleTimer);
    case GamePhase::WAIT_SHOP: return SecondsLeft(_waitShopTimer);
    case GamePhase::WAIT_BATTLE: return SecondsLeft(_waitBattleTimer);
    case GamePhase::NONE: break;
  }
  // Reached before the first phase only. The time shown is then that of the online start timer, if
  // there is one.
  const GameTimer* start = MM::OnlineManager().CheckTimer();
  return start ? static_cast<int>(start->GetTimeToEnd()) : -1;
}

void GameManager::InitGameSession(float phaseTime) {
  if (!IsOnlineMatch()) {
    SetDefaultCamera();
    SetCharactersToCachePosition();
  }
  ChangeWeatherPosition();
  // Has to be set for Update to step the drag, the battles and the timers of the phase entered
  // below.
  _isGameStarted = true;
  if (auto* page = GetUIClass<GamePage>()) page->CleraBuffsAnimations();
  UpdatePhase(GamePhase::SHOP, phaseTime);
}

void GameManager::UpdatePhase(GamePhase phase, float phaseTime) {
  auto* page = GetUIClass<GamePage>();
  const int tutorialPhase = TutorialPhase();
  // Between these two tutorial steps a phase change is ignored as a whole: timers, drag and page
  // stay as they are.
  if (!page || (tutorialPhase >= tutorial::firstBattleBegins && tutorialPhase <= tutorial::firstBattleEnds)) return;

  page->ClearCharacterDataPanel();
  // The clean-up comes before the phase changes, so a hero held at the end of the shop is back on
  // its cell before the next phase reads the board.
  _drag.PutBack();
  _guide.HidePlates();
  _guide.HideArrow();
  ClearTimers();
  // The tutorial's last fight is followed by no round.
  if (phase == GamePhase::SHOP && tutorialPhase >= tutorial::secondBattleEnds) return;

  _gamePhase = phase;
  // Set before the Enter methods run. Leaving the battle phase clears it, so Update stops stepping
  // the battles.
  _isBattleStarted = phase == GamePhase::BATTLE;
  page->SetPhase(phase);
  page->SetActiveCountOfHeros(phase == GamePhase::SHOP);
  if (phase == GamePhase::SHOP) EnterShop(*page, phaseTime);
  if (phase == GamePhase::WAIT_BATTLE) EnterWaitBattle(*page, phaseTime);
  if (phase == GamePhase::BATTLE) EnterBattle(*page, phaseTime);
  if (phase == GamePhase::WAIT_SHOP) EnterWaitShop(phaseTime);
  // Comes last, so that it finds the new phase entered and its timer running.
  OnChangeGamePhase(phase);
}

void GameManager::EnterShop(GamePage& page, float phaseTime) {
  auto* shop = GetUIClass<ShopPopup>();
  const MatchRecord& record = OwnRecord();
  page.ShowSynergy();
  if (shop && shop->GetLock()) shop->SetLock();
  page.UpdatePlayerHand(record.currentLvl);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SHOP);
  page.SetActiveFightButton(true);
  // Has to come before the offline branch below, which pays the pending income and clears it.
  page.ShowGoldReceiveAnimation(record.baseIncomeGold, record.interestIncomeGold, record.streakIncomeGold);

  if (IsOnlineMatch()) {
    // The master has paid the income, and the opponent stays a secret until the battle.
    page.SetInFightOnlinePanel(false, -1);
    IsCreepWave(MM::OnlineManager().GetNetWave()) ? page.SetMobType() : page.SetMobType("???");
    // Only an online shop phase runs against the clock.
    Run(_shopTimer, phaseTime);
  } else {
    PayPendingIncome();
    if (shop && _isTutorial) shop->RerallSlots(true);
    page.SetMobType();
  }
  page.SetRound();
  page.SetGold();
  // Comes after the payment, so the interest is worked out from the gold that the player now has.
  ShowIncomePreview(page, record);
}

void GameManager::EnterWaitBattle(GamePage& page, float phaseTime) {
  // Offline only, and before the enemies are lined up below.
  if (!IsOnlineMatch()) CheckBoardIsFull();
  page.SetActiveFightButton(false);
  page.ShowBuffsAnims();
  if (IsOnlineMatch()) {
    for (const auto& record : MM::OnlineManager().PlayersData()) {
      page.SetInFightOnlinePanel(record->isInFight, record->playerIndex);
    }
    page.SetMobType();
  } else if (OwnRecord().enemiesBoardCharacters.empty()) {
    AIHand(OwnRecord(), GetMyField());
  }
  Run(_waitBattleTimer, phaseTime);
}

void GameManager::EnterBattle(GamePage& page, float phaseTime) {
  page.ShowBattleMeter();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_SHOP);
  page.SetActiveFightButton(false);
  // The battles are set up first and the clock starts after them.
  StartBattle();
  Run(_battleTimer, phaseTime);
}

void GameManager::EnterWaitShop(float phaseTime) {
  Run(_waitShopTimer, phaseTime);
  // Celebrates the own seat's win only. A loss or a draw just waits for the timer.
  if (GetResult(OwnSeat()) == RoundResult::WIN) SetWinEffectToField();
}

void GameManager::SpeedupIsWaitShop() {
  if (_isTutorial) _waitShopTimer.SetNewTime(hurriedWaitShopTime);
}

void GameManager::ReadyToFightOnline(bool isByTiming) {
  IOnlineManager& online = MM::OnlineManager();
  const NetPlayer* own = online.CurrentBattleData();
  // Being ready is reported once a round: the button and the timer can both lead here, and the
  // second call stops. Without battle data there is nothing to report.
  if (!own || own->isReady) return;
  online.SendReadyToFight(online.MyIndex());
  // AI players cannot press the button, so when time runs out one client, the master, answers for
  // them.
  if (isByTiming && online.IsMasterClient()) MM::AIManager().SendReadyToFight();
  if (auto* page = GetUIClass<GamePage>()) page->SetActiveFightButton(false);
  if (isByTiming) _shopTimer.ClearCurrentValue();
}

}  // namespace game
