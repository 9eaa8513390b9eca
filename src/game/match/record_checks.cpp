/*
 * Checks records that come from outside before their values are used as indices. The unpack
 * functions parse a text and pass the list through Checked, which answers with the whole list or
 * nothing. A single bad unit therefore rejects all of it.
 */
#include "game/match/record_checks.h"

#include <algorithm>

#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/mini_character_data.h"
#include "game/config/config.h"

namespace game {
namespace {

/// Far beyond any match, and far from overflowing.
constexpr int maxCount = 100'000;
/// Online a bounty lifts the gold over its cap until the round is settled.
constexpr int maxUnsettledGold = 2 * maxGold;

// Both ends count as inside. With a negative maximum nothing fits.
bool IsUpTo(int value, int max) { return value >= 0 && value <= max; }

bool IsHero(const UnitPtr& unit) { return unit && !unit->isCreep && IsUpTo(unit->level, maxStar); }

// A hero may have any level up to maxStar, but a creep's must equal the one in its own data.
bool IsCreep(const UnitPtr& unit) {
  return unit && unit->isCreep && unit->level == CharacterDataHolder::Get().FindCreep(unit->id)->level;
}

template <class Check>
std::optional<UnitList> Checked(std::optional<UnitList> units, int maxSize, Check isSound) {
  if (!units || std::ssize(*units) > maxSize || !std::ranges::all_of(*units, isSound)) return std::nullopt;
  return units;
}

}  // namespace

// The level is tested first because it indexes the experience table in the next condition.
// Experience must stay below the step: with a step of 10, 0 to 9 pass and 10 fails.
bool HasSoundNumbers(const MatchRecord& record) {
  const int counts[]{record.currentLvl, record.winStreak, record.loseStreak,
                     record.winCount,   record.loseCount, record.maxWinStreak};
  const int incomes[]{record.baseIncomeGold, record.interestIncomeGold, record.streakIncomeGold};
  return IsUpTo(record.playerLvl, maxPlayerLevel) &&
         IsUpTo(record.exp, Config::playerExperienceSteps[record.playerLvl] - 1) &&
         IsUpTo(record.playerHealth, maxPlayerHealth) && IsUpTo(record.gold, maxUnsettledGold) &&
         std::ranges::all_of(counts, [](int count) { return IsUpTo(count, maxCount); }) &&
         std::ranges::all_of(incomes, [](int income) { return IsUpTo(income, maxGold); });
}

bool IsSoundOffer(const ShopGrid& offer) {
  return std::ranges::all_of(offer, [](const auto& row) {
    const auto [id, forSale] = row;
    // The second number is 1 for a hero on sale and 0 for one already bought, so {id, 2} is
    // refused.
    return row == emptyShopGrid.front() || (CharacterDataHolder::Get().FindHero(id) && IsUpTo(forSale, 1));
  });
}

std::optional<UnitList> UnpackHand(const std::string& packed) {
  return Checked(MiniCharacterData::DeParseList(packed), playersHandMaxCount,
                 [](const UnitPtr& place) { return !place || IsHero(place); });
}

std::optional<UnitList> UnpackBoard(const std::string& packed) {
  // Lives outside the check and is captured by reference, because algorithms may copy their
  // predicate.
  std::vector<Cell> taken;
  return Checked(MiniCharacterData::DeParseBoard(packed), maxPlayerLevel + 1, [&taken](const UnitPtr& unit) {
    if (!IsHero(unit) || !IsOwnHalf(unit->chacheCoords)) return false;
    taken.push_back(unit->chacheCoords);
    // The unit's own cell has just been added, so a count of 1 means it is free. A second hero on
    // that cell counts 2 and rejects the board.
    return std::ranges::count(taken, unit->chacheCoords) == 1;
  });
}

std::optional<UnitList> UnpackEnemies(const std::string& packed) {
  // A null unit fails both tests, so gaps are refused here, unlike in a hand.
  return Checked(MiniCharacterData::DeParseBoard(packed), boardSize * halfBoardRows, [](const UnitPtr& unit) {
    return (IsHero(unit) || IsCreep(unit)) && (IsOwnHalf(unit->chacheCoords) || IsEnemyHalf(unit->chacheCoords));
  });
}

}  // namespace game
