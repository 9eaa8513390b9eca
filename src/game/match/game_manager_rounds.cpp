// A round's battles, and what follows them: the next round or the end of the match.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/console.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/utilites.h"
#include "game/match/economy.h"
#include "game/match/game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/line_up.h"
#include "game/match/seats.h"
#include "game/match/tutorial.h"
#include "game/match/units.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/result_popup.h"
#include "game/screens/match/shop_popup.h"
#include "game/screens/menu/tutorial_page.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

/// READY_FOR_WAR is earned by the lost match that follows this many.
constexpr int matchesBeforeReadyForWar = 4;
constexpr int resultTimeSize = 70;

void OfferRewardsOfLostMatch() {
  const int played = MM::BackendManager().ReadyForWar();
  // The counter is read before it is raised, and it stops at 4. Starting from 0, the first four
  // losses raise it to 4; the fifth finds 4 and asks for the achievement, as does each later one.
  if (played == matchesBeforeReadyForWar) MM::AchievementManager().GetAchieve(AchieveName::READY_FOR_WAR);
  if (played < matchesBeforeReadyForWar) MM::BackendManager().SetReadyForWar(played + 1);
  MM::AchievementManager().GetDaily(DailyName::SINGLE_PLAYER_DAILY_WIN);
}

void SettleTutorialRound(const BattleController& battle) {
  MM::PlayerManager().Player().CalcLevelResult(battle);
  engine::console::Log("tutor");
  const int phase = TutorialPhase();
  // The phase was read once, before the advance, so one round cannot take both steps even if the
  // two phases are neighbours.
  if (phase == tutorial::firstBattleEnds) {
    engine::console::Log("tutor2");
    AdvanceTutorialTo(phase + 1);
  }
  if (phase == tutorial::secondBattleEnds) GetUIClass<TutorialPage>()->Set21();
}

void SetPlayerToBordMarks(const MatchRecord& record, Gamefield& field) {
  for (const UnitPtr& hero : record.playerBoardCharacters) {
    if (hero->coordPos == noCell) continue;
    hero->isCharacterInFight = true;
    field.SetUnit(hero->coordPos, hero, true);
  }
}

void OpenShopWithNewOffer() {
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SHOP);
  if (auto* shop = GetUIClass<ShopPopup>()) shop->RerallSlots(true);
}

}  // namespace

// Gives each seat a new battle over its record's two unit lists. The field is marked before the
// controller is built on it, and the event is raised only once every seat has its battle, so a
// listener can look up any of them.
void GameManager::StartBattle() {
  if (_isTutorial && !IsOnlineMatch()) {
    if (OwnRecord().enemiesBoardCharacters.empty()) AIHand(OwnRecord(), GetMyField());
    if (auto* page = GetUIClass<GamePage>()) page->SetMobType();
  }
  _battles.clear();
  for (const int seat : Seats()) {
    const MatchRecord& record = RecordOf(seat);
    Gamefield& field = GetPlayerField(seat);
    SetPlayerToBordMarks(record, field);
    _battles[seat] =
        std::make_shared<BattleController>(seat, record.playerBoardCharacters, record.enemiesBoardCharacters, field);
  }
  OnStartBattleEvent();
}

void GameManager::DropBattles() {
  _drag.PutBack();
  _battles.clear();
  ClearFieldEffects();
}

BattleController* GameManager::GetBattleController(int seat) {
  // A lookup with find adds no entry for an unknown seat. IsAnyBattleFighting dereferences each
  // entry, so an empty one must not get into the map.
  const auto battle = _battles.find(seat);
  return battle == _battles.end() ? nullptr : battle->second.get();
}

RoundResult GameManager::GetResult(int seat) {
  const BattleController* battle = GetBattleController(seat);
  return battle ? battle->Result() : RoundResult::NONE;
}

bool GameManager::IsAnyBattleFighting() const {
  return std::ranges::any_of(_battles, [](const auto& entry) { return entry.second->isFight; });
}

void GameManager::ForEachFightingBattle(void (*step)(BattleController&)) {
  // Reporting a result may end the match, so the walk keeps the battles and their boards alive.
  const auto fields = _fields;
  const auto battles = _battles;
  for (const auto& [seat, battle] : battles) {
    // Both flags are tested anew before each step. Once a step has ended the match through
    // EndBattle, the battles left in the copy are not stepped.
    if (_isGameStarted && battle->isFight) step(*battle);
  }
}

void GameManager::StepBattles() {
  // The call that steps the last fight to its end still returns here. The round is closed by the
  // next call, which finds no battle fighting.
  if (IsAnyBattleFighting()) {
    ForEachFightingBattle([](BattleController& battle) { battle.UpdateFight(); });
    return;
  }
  _isBattleStarted = false;
  if (IsOnlineMatch()) {
    // The room ends the round, once every seat has reported.
    _battleTimer.ClearCurrentValue();
    return;
  }
  UpdatePhase(GamePhase::WAIT_SHOP, keepPhaseTime);
  if (_isTutorial) DelayerLevelResult();
}

void GameManager::TimeOutBattles() {
  ForEachFightingBattle([](BattleController& battle) {
    // Cleared before the check, so whatever the result sets off already sees this battle as over.
    battle.isFight = false;
    battle.CheckBattleResult(true);
  });
}

void GameManager::GetBountyIncome(int creepId, int seat) {
  if (seat != OwnSeat()) return;
  const int bounty = CalculateBounty(creepId, OwnRecord().currentLvl);
  if (bounty == 0) return;
  auto* page = GetUIClass<GamePage>();
  // Online the gold goes straight into the record, which has to happen before the report. The solo
  // game passes the setter the new total, not the difference: 7 gold and a bounty of 2 pass 9.
  if (IsOnlineMatch()) {
    OwnRecord().gold += bounty;  // Capped when the round is settled.
    if (page) page->UpdateOnlineHeroesPanel(seat);
    ReportOwnAction(RoomProperties::PLAYER_UPDATE_GOLD);
  } else {
    MM::PlayerManager().Player().SetGold(OwnRecord().gold + bounty);
  }
  if (page) page->SetGold();
}

void GameManager::FinishDecidedRound() {
  // A battle can keep its result after its round was settled. The phase test stops such a result
  // from settling the round a second time during the shop.
  const bool isAfterBattle = _gamePhase == GamePhase::BATTLE || _gamePhase == GamePhase::WAIT_SHOP;
  if (isAfterBattle && GetResult(soloSeat) != RoundResult::NONE) EndWaitShop();
}

void GameManager::EndWaitShop() {
  _waitShopTimer.ClearCurrentValue();
  if (IsOnlineMatch()) return DelayerOnlineLevelResult();
  // This may end the match, which clears _isGameStarted. The shop must not be entered again then.
  DelayerLevelResult();
  // The round end has entered the shop already. This second entry shows the odds of the level just gained.
  if (_isGameStarted) UpdatePhase(GamePhase::SHOP, keepPhaseTime);
}

void GameManager::EndCelebration() {
  if (const BattleController* battle = GetBattleController(OwnSeat())) {
    for (const UnitPtr& unit : battle->GetAllCharacters()) {
      if (ModelOf(*unit)) unit->Controller().charAnimator->SetBool("Victory", false);
    }
  }
  ClearFieldEffects();
}

// Settles a solo round in a fixed order: tutorial step or shop, then the next round or the end,
// then experience and the page. A draw is treated like a loss, and NONE starts no round.
void GameManager::DelayerLevelResult() {
  const BattleController* battle = GetBattleController(soloSeat);
  if (!battle) return;
  // Copied while the battle exists. ReplayRound can reach EndBattle, which lets go of the
  // controllers, so `battle` must not be used once the next round or the end has been chosen.
  const RoundResult result = battle->Result();
  EndCelebration();
  _isTutorial ? SettleTutorialRound(*battle) : OpenShopWithNewOffer();
  if (result == RoundResult::WIN) StartNextRound();
  if (result == RoundResult::LOSE || result == RoundResult::DRAW) ReplayRound();
  // A lost match has already ended inside ReplayRound. It earns no experience here, and its page
  // is not refreshed.
  if (!_isGameStarted) return;

  if (!_isTutorial) MM::PlayerManager().Player().AddExpPoint(expPerRound);
  if (auto* page = GetUIClass<GamePage>()) page->SetAllData({.round = true, .mobType = true});
  // Tested after the round's own steps, so a match won here has already passed through
  // StartNextRound when EndMatch takes it down.
  if (OwnRecord().currentLvl >= soloRoundCount) EndMatch(RoundResult::WIN);
}

void GameManager::DelayerOnlineLevelResult() {
  ChangeCameraPosition(OwnSeat());
  EndCelebration();
  MM::OnlineManager().SendRoundEnd(OwnSeat());
  if (auto* page = GetUIClass<GamePage>()) page->SetAllData({.round = true});
}

void GameManager::StartNextRound() {
  GetMyField().ClearBattlefield();
  DestroyUnits(OwnRecord().enemiesBoardCharacters);
  InitGameSession(keepPhaseTime);
}

void GameManager::ReplayRound() {
  // With 1 health left the match goes on; with 0 it is lost.
  if (OwnRecord().playerHealth >= 1) return StartNextRound();
  OfferRewardsOfLostMatch();
  EndMatch(RoundResult::LOSE);
}

void GameManager::EndMatch(RoundResult result) {
  const MatchRecord& record = OwnRecord();
  // Copied because EndBattle empties the board list, while the popup still needs the heroes.
  // Summoned units are left out.
  UnitList heroes = record.playerBoardCharacters;
  std::erase_if(heroes, [](const UnitPtr& unit) { return unit->isSummoned; });
  // After this, `record` is read only for its counters, which EndBattle leaves as they are.
  EndBattle();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_SHOP);
  if (auto* page = GetUIClass<GamePage>()) {
    page->SetActiveFightButton(false);
    page->SetActiveCountOfHeros(false);
  }

  auto* popup = GetUIClass<ResultPopup>();
  if (!popup) return;
  const TimeSpan played{Time::UnscaledNow() - _startTime};
  popup->SetResult(result, Utilites::GetTimersFormat(played, resultTimeSize, "FFFFFF", "FFFFFF", true, false),
                   record.currentLvl, record.winCount, record.loseCount, record.maxWinStreak, heroes);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_RESULT);
}

}  // namespace game
