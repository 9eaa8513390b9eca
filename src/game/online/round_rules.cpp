/*
 * Changes the room's records from one phase to the next. The first shop opens once, then battles
 * and further shops take turns, each step working in place on the same records. The flags and
 * times set in one step steer later ones, notably for a seat that has fallen.
 */
#include "game/online/round_rules.h"

#include <algorithm>

#include "game/battle/character_data.h"
#include "game/config/config.h"
#include "game/match/economy.h"
#include "game/match/units.h"
#include "game/online/pairing.h"
#include "game/online/shop_offers.h"

namespace game {
namespace {

constexpr int shopLengthensInRounds[]{5, 10, 21};

void ClearReports(RoomRecords& records) {
  for (NetPlayer& record : records) record.isReady = record.isInFight = false;
}

void PayIncome(NetPlayer& record) {
  const int before = record.gold;
  // Only the gold that fits under the cap counts as earned: with room for 3 and an income of 5,
  // both totals grow by 3.
  record.gold = std::min(before + record.PendingIncome(), maxGold);
  record.earnedGold += record.gold - before;
  if (!IsOut(record)) AddExperience(record, expPerRound);
}

}  // namespace

float ShopSeconds(int round) {
  // Counts the thresholds reached: round 4 gives index 0, round 5 gives 1 and round 21 gives 3, so
  // the array needs four entries.
  const auto steps = std::ranges::count_if(shopLengthensInRounds, [round](int first) { return round >= first; });
  return Config::shoppingTimeArr[steps];
}

void OpenFirstShop(RoomRecords& records, const HeroesPool& pool) {
  SetCharactersToBuy(records, pool, /*isFirstSet=*/true);
  ClearReports(records);
}

void OpenBattle(RoomRecords& records) {
  ClearReports(records);
  for (NetPlayer& record : records) {
    record.isInFight = !IsOut(record);
    if (record.isInFight) {
      FillBoardFromHand(record);
    } else if (record.isReturnLatestChars) {
      // Set one battle after OpenNextShop asked for the return, so that BookRoundEnd returns the
      // last heroes in one round only.
      record.isLatestCharsWasReturn = true;
    }
  }
  // Last, so that a seat's opponent meets the heroes that were filled in too.
  SetEnemies(records);
}

void OpenNextShop(RoomRecords& records, const HeroesPool& pool, std::int32_t now) {
  // Comes before the draw, which depends on the level that this experience may change.
  for (NetPlayer& record : records) PayIncome(record);
  SetCharactersToBuy(records, pool, /*isFirstSet=*/false);
  SetOpponentIndex(records);
  for (NetPlayer& record : records) {
    if (!IsOut(record)) continue;
    // Keeps the time of the first round end at which the seat was out.
    if (record.endTime == 0) record.endTime = now;
    if (!record.isLatestCharsWasReturn) record.isReturnLatestChars = true;
  }
  ClearReports(records);
}

}  // namespace game
