/*
 * Serves the match values of the record in view and applies changes to it. Record chooses between
 * the watched seat and solo anew on each call, so a reference kept from it does not follow a later
 * change of seat. CalcLevelResult works on solo directly.
 */
#include "game/match/player.h"

#include <algorithm>

#include "game/battle/battle_controller.h"
#include "game/core/mm.h"
#include "game/match/economy.h"
#include "game/match/i_game_manager.h"
#include "game/match/settlement_view.h"
#include "game/online/i_online_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {

MatchRecord& Player::Record() {
  IOnlineManager& online = MM::OnlineManager();
  const int seat = online.SelectedPlayerIndex();
  // Tested first, because -1 is no index into the seats.
  if (seat == soloSeat) return solo;
  return *online.PlayersData().at(seat);
}

void Player::SetGold(int gold) {
  // Compared before the write, while the old amount can still be read.
  if (gold > Gold()) ShowGoldGain();
  Record().gold = std::min(gold, maxGold);
}

void Player::AddExpPoint(int points) {
  if (PlayerLevel() < maxPlayerLevel) ShowExperience(AddExperience(Record(), points));
}

void Player::CalcLevelResult(const BattleController& battle) {
  const RoundResult result = battle.Result();
  const UnitList survivors = SurvivingEnemies(battle);
  const int goldBefore = solo.gold;
  SettleRound(solo, result, CalculateDamage(survivors));
  if (result == RoundResult::LOSE) ShowLoss(survivors, true);
  if (solo.gold > goldBefore) ShowGoldGain();
  // In the tutorial the round stands still, so AIHand keeps reading the same level record and the
  // phase decides what it builds.
  if (!MM::GameManager().IsTutorial()) ++solo.currentLvl;
}

// The setters are looked up by kind, so their order must follow ShopItems. The account receives
// the id that KnownCosmetic returned, and listeners are told last, when Selected already gives the
// new value.
void Player::Select(ShopItems kind, int id) {
  // Named on the class that declares them: a member pointer converted to a derived class trips the sanitizer.
  static constexpr PerCosmeticKind<void (AccountValues::*)(int)> tellAccount{
      {&AccountValues::SetCurrentIconIndex, &AccountValues::SetCurrentLandIndex, &AccountValues::SetCurrentWeatherIndex,
       &AccountValues::SetCurrentVictoryIndex, &AccountValues::SetCurrentDamageIndex}};
  _selected[kind] = KnownCosmetic(kind, id);
  AccountValues& account = MM::BackendManager();
  (account.*tellAccount[kind])(_selected[kind]);
  ShopDataChanged(kind);
}

}  // namespace game
