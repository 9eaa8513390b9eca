/*
 * Keeps the stock of heroes as a flat list with one entry per copy, so the more copies of a hero
 * are left, the more entries a draw can hit. Drawing rolls a cost from the player's level and then
 * picks an entry, but takes nothing out. The caller has to remove a copy by id when it leaves the
 * stock, and return copies when a hero comes back. The ids of heroes already held at the last star
 * steer the draw away from them.
 */
#include "game/match/heroes_pool.h"

#include <algorithm>
#include <functional>

#include "game/battle/character_data.h"
#include "game/config/config.h"

namespace game {
namespace {

/// By cost - 1.
constexpr int copiesByCost[]{Config::copiesOf1GoldHeroes, Config::copiesOf2GoldHeroes, Config::copiesOf3GoldHeroes,
                             Config::copiesOf4GoldHeroes, Config::copiesOf5GoldHeroes};
/// When a tier of this cost or more has run out, the cheaper ones stand in...
constexpr int firstCostWithFallback = 3;
/// ...and from this cost on, even with heroes that the player has at the last star.
constexpr int firstCostWithOpenFallback = 4;

int RollCost(int level) {
  const int roll = Random::Range(0, 100);
  const auto& sums = Config::charactersChancesRandom[std::clamp(level, 0, maxPlayerLevel)];
  // The row holds running totals, and the first one above the roll decides. In a row of 50, 80,
  // 100 a roll of 65 stops at index 1, which is cost 2.
  return 1 + static_cast<int>(std::ranges::find_if(sums, [roll](int sum) { return roll < sum; }) - sums);
}

}  // namespace

HeroesPool HeroesPool::Filled(const UnitList& heroes) {
  HeroesPool pool;
  for (const UnitPtr& hero : heroes) {
    // Costs outside 1 to 5 have no entry in the table, so such heroes never enter the pool.
    if (hero->cost < 1 || hero->cost > std::ssize(copiesByCost)) continue;
    pool._pool.insert(pool._pool.end(), copiesByCost[hero->cost - 1], hero);
  }
  return pool;
}

UnitPtr HeroesPool::GetCharacter(int level, const std::vector<int>& thirdLvlHeroesIds) const {
  using Hero = const CharacterData&;
  const int cost = RollCost(level);
  const auto wanted = [&](Hero hero) { return std::ranges::count(thirdLvlHeroesIds, hero.id) == 0; };
  const auto standsIn = [&](Hero hero) {
    return cost >= firstCostWithFallback && hero.cost < cost && (cost >= firstCostWithOpenFallback || wanted(hero));
  };
  // Tried in order until one has candidates. For cost 3 the second choice accepts wanted heroes of
  // cost 1 and 2; for cost 4 it accepts all of cost 1 to 3. For cost 2 it accepts none, so the
  // third takes wanted heroes of any cost, even dearer ones. The last accepts everything, which
  // leaves null to an empty pool.
  const std::function<bool(Hero)> choices[]{[&](Hero hero) { return hero.cost == cost && wanted(hero); }, standsIn,
                                            wanted, [](Hero) { return true; }};
  for (const auto& accepts : choices) {
    std::vector<const UnitPtr*> candidates;
    for (const UnitPtr& copy : _pool) {
      if (accepts(*copy)) candidates.push_back(&copy);
    }
    if (!candidates.empty()) return *Random::Pick(candidates);
  }
  return nullptr;
}

void HeroesPool::RemoveCharacter(int id) {
  const auto copy = std::ranges::find(_pool, id, &CharacterData::id);
  if (copy != _pool.end()) _pool.erase(copy);
}

void HeroesPool::ReturnCharacter(const UnitPtr& hero, int star) {
  // Stars count from 0 here: star 0 returns one copy and star 1 returns two. A value out of range
  // returns one.
  const int copies = star > 0 && star <= maxStar ? star + 1 : 1;
  _pool.insert(_pool.end(), copies, hero);
}

std::vector<int> HeroesPool::GetAvaliableHeroesIDs() const {
  std::vector<int> ids;
  for (const UnitPtr& copy : _pool) ids.push_back(copy->id);
  return ids;
}

std::vector<int> ThirdLvlHeroesIds(const MatchRecord& record) {
  std::vector<int> ids;
  for (const UnitPtr& hero : record.OwnedHeroes()) {
    // A hero held twice at the last star is listed once.
    if (hero->level == maxStar && std::ranges::count(ids, hero->id) == 0) ids.push_back(hero->id);
  }
  return ids;
}

}  // namespace game
