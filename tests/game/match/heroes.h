// Heroes and creeps for the match's tests.
#pragma once

#include <string>

#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/match/match_record.h"

namespace game {

// Heroes of cost 1 that are no researchers.
inline constexpr int guard = 13;
inline constexpr int other = 15;

inline UnitPtr NewHero(int id, int star = 0, Cell cell = {0, 0}) {
  UnitPtr hero = CharacterDataHolder::Get().FindHero(id)->Clone();
  hero->level = star;
  hero->coordPos = hero->chacheCoords = cell;
  return hero;
}

inline UnitPtr NewCreep(int id) { return CharacterDataHolder::Get().FindCreep(id)->Clone(); }

/// Ids with a "*" for each further star, and "-" for an empty place but for those at the end: "13* - 15".
inline std::string Describe(UnitList units) {
  while (!units.empty() && !units.back()) units.pop_back();
  std::string text;
  for (const UnitPtr& unit : units) {
    if (!text.empty()) text += ' ';
    text += unit ? std::to_string(unit->id) + std::string(unit->level, '*') : "-";
  }
  return text;
}

}  // namespace game
