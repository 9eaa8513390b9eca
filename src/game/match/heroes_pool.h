// The copies of every hero that one match shares. Lives from the match's set-up to its end.
#pragma once

#include <vector>

#include "game/match/match_record.h"

namespace game {

class HeroesPool {
 public:
  /// As many copies of each of these templates as its cost calls for.
  static HeroesPool Filled(const UnitList& heroes);

  void AddCharacter(UnitPtr hero) { _pool.push_back(std::move(hero)); }
  /// Draws a template with the odds of a player level, leaving it in the pool. Null only from an empty pool.
  UnitPtr GetCharacter(int level, const std::vector<int>& thirdLvlHeroesIds) const;
  /// Takes one copy out, if any is left.
  void RemoveCharacter(int id);
  /// Puts back one copy for each of a hero's stars. `hero` is its template.
  void ReturnCharacter(const UnitPtr& hero, int star);
  /// One id for each copy.
  std::vector<int> GetAvaliableHeroesIDs() const;

 private:
  UnitList _pool;
};

/// The heroes that a player holds at the last star, which the shop no longer offers.
std::vector<int> ThirdLvlHeroesIds(const MatchRecord& record);

}  // namespace game
