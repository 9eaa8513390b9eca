// Who the enemy of each round is, from data/levels.xml. Read once, and never changed.
#pragma once

#include <string>
#include <vector>

#include "game/battle/unit_types.h"

namespace game {

/// Either a number of random heroes, or creeps on fixed cells.
struct EnemiesLevelPack {
  struct Creep {
    int id;
    Cell cell;
  };

  int enemiesLevels = 0;  ///< The star of the random heroes.
  int enemiesCount = 0;
  std::vector<Creep> creeps;

  bool IsCreepPack() const { return enemiesCount < 1; }
};

struct LevelData {
  std::string levelName;
  int startLevelNumber = 0;
  int endLevelNumber = 0;  ///< Inclusive.
  std::vector<EnemiesLevelPack> enemiesLevelPack{};
};

const std::vector<LevelData>& Levels();
/// The first record that covers a round. Null only for a negative round: the last record has no end.
const LevelData* LevelOfRound(int round);
bool IsCreepWave(int round);

}  // namespace game
