// What the files in data/heroes and data/creatures say. Read once for the process and never changed.
#pragma once

#include <string>
#include <vector>

#include "engine/data/node.h"
#include "game/battle/character_stats.h"

namespace game {

struct CharacterSheet {
  std::string file;  ///< Such as "heroes/honor_guard".
  int id = 0;
  std::string name;
  int level = 0;
  int cost = 0;
  std::vector<Race> races;
  std::vector<CharacterClass> classes;
  Skill skill = Skill::NONE;
  Attack attack = Attack::CREEP_MELEE;
  CharacterStats stats;
  std::string shot;    ///< The template of a ranged attack's projectile.
  bool leaps = false;  ///< Opens the battle like a rogue.
  engine::Node figure{{}, {}};
};

/// Each list is in the order of the ids, which run from 0 without a gap.
struct Roster {
  static const Roster& Get();

  std::vector<CharacterSheet> heroes;
  std::vector<CharacterSheet> creeps;
  std::vector<CharacterSheet> summons;
};

}  // namespace game
