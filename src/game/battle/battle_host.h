// What a battle asks of the match around it. Tests and benchmarks stage fights under a host of their own.
#pragma once

#include "game/battle/unit_types.h"

namespace game {

class BattleController;

class BattleHost {
 public:
  virtual ~BattleHost() = default;

  /// Builds a creature on a cell of the battle's board and adds it to the battle.
  virtual UnitPtr Summon(BattleController& battle, int summonId, bool isEnemy, Cell cell) = 0;
  virtual void PayBounty(const BattleController& battle, int creepId) = 0;
  /// How long the battle's countdown has run.
  virtual float BattleSeconds() const = 0;
  /// Shows and settles the result.
  virtual void ReportResult(BattleController& battle) = 0;
};

/// The game's own host: the match service, the records and the game page.
BattleHost& MatchHost();

}  // namespace game
