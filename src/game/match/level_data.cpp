/*
 * Loads the enemy schedule once and answers which enemies a round brings. The first call to Levels
 * parses the document through ReadLevels, which turns level nodes into records and their pack
 * nodes into packs by way of ReadPack. LevelOfRound searches that cached list, and IsCreepWave
 * builds on its answer.
 */
#include "game/match/level_data.h"

#include <limits>

#include "engine/data/document.h"
#include "game/core/engine_types.h"
#include "game/match/match_record.h"

namespace game {
namespace {

EnemiesLevelPack ReadPack(const Node& node) {
  EnemiesLevelPack pack;
  node.Read("heroes", pack.enemiesCount);
  node.Read("star", pack.enemiesLevels);
  if (pack.enemiesLevels < 0 || pack.enemiesLevels > maxStar) node.Fail("stars count from 0 to 2");
  for (const Node* creep : node.Children("creep")) {
    const Cell cell{creep->Get<Vec2>("cell")};
    if (!IsEnemyHalf(cell)) creep->Fail("a creep stands in columns 0 to 7 of rows 4 to 7");
    pack.creeps.push_back({creep->Get<int>("id"), cell});
  }
  // Equal answers mean neither or both: 0 heroes without creeps gives true and true, 3 heroes with
  // a creep gives false and false.
  if (pack.IsCreepPack() == pack.creeps.empty()) node.Fail("a pack has either heroes or creeps");
  return pack;
}

/// Each record ends where the next begins, so that no round is left without one.
std::vector<LevelData> ReadLevels(const Node& root) {
  std::vector<LevelData> levels;
  for (const Node* node : root.Children("level")) {
    const int start = node->Get<int>("from");
    if (levels.empty() ? start != 0 : start <= levels.back().startLevelNumber) {
      node->Fail("levels begin at round 0 and come in order");
    }
    // Starts of 0, 5 and 9 give the ranges 0 to 4, 5 to 8, and 9 to the largest int.
    if (!levels.empty()) levels.back().endLevelNumber = start - 1;
    LevelData& level = levels.emplace_back(node->Get("name"), start, std::numeric_limits<int>::max());
    for (const Node* pack : node->Children("pack")) level.enemiesLevelPack.push_back(ReadPack(*pack));
  }
  return levels;
}

}  // namespace

const std::vector<LevelData>& Levels() {
  static const auto levels = engine::ReadDocument("levels.xml", "levels", ReadLevels);
  return levels;
}

const LevelData* LevelOfRound(int round) {
  for (const LevelData& level : Levels()) {
    if (level.startLevelNumber <= round && round <= level.endLevelNumber) return &level;
  }
  return nullptr;
}

bool IsCreepWave(int round) {
  const LevelData* level = LevelOfRound(round);
  // The first pack alone decides. A record without packs counts as a creep wave, a negative round
  // does not.
  return level && (level->enemiesLevelPack.empty() || level->enemiesLevelPack.front().IsCreepPack());
}

}  // namespace game
