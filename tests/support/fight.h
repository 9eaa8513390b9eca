// Stages a fight on the game's own boards, with its clips and colliders but without a match. For tests and benchmarks:
//
//   CharacterData& caster = fight.Own(Hero(Skill::METEOR), {3, 0}, 1);
//   CharacterData& victim = fight.Enemy(Dummy(), {3, 4});
//   fight.Start();
//   caster.SetCurrentMana(fullMana);
//   fight.Run(5);
//   EXPECT_EQ(HealthLost(victim), 250);
#pragma once

#include <memory>
#include <vector>

#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"

namespace support {

// New units, to be placed.
game::UnitPtr Hero(int id);
game::UnitPtr Hero(game::Skill skill);
game::UnitPtr Creep(int id);
game::UnitPtr Creature(int summonId);
/// Stands still, deals no damage, resists nothing and has `dummyHealth`.
game::UnitPtr Dummy();
inline constexpr float dummyHealth = 10000;

inline float HealthLost(const game::CharacterData& unit) { return unit.maxHealth - unit.CurrentHealth(); }

/// Every roll from 1 to 100 gives `roll`: 1 makes every chance succeed, 100 only the certain ones.
void FixRolls(int roll);

/// Lives in the current world, whose frames step it. Several may run at once, each on the board of its seat.
class Fight : public game::BattleHost, public engine::Trackable {
 public:
  explicit Fight(int seat = 0);

  /// The unit is ready for changes to its stats when this returns.
  game::CharacterData& Own(const game::UnitPtr& unit, game::Cell cell, int star = 0);
  game::CharacterData& Enemy(const game::UnitPtr& unit, game::Cell cell, int star = 0);
  /// So many different random heroes of random stars on each half, drawn from the world's generator.
  void AddRandomHeroes(int perSide);

  /// Starts the battle, and with it the synergies. The two below do it if need be.
  void Start();
  void Run(float seconds);
  /// Until the battle is judged, at the latest by the time limit.
  game::RoundResult RunToEnd();
  /// As between rounds: summons and effects go, and the others are back on their cells, restored.
  void EndRound();
  /// Removes every unit too.
  void Clear();

  game::Gamefield& Board() { return _board; }
  game::BattleController& Battle() { return *_battle; }
  bool IsOver() const { return _battle && !_battle->isFight; }

  game::UnitList own;
  game::UnitList enemies;
  game::UnitList summons;
  std::vector<int> bounties;  ///< The ids of the creeps that have fallen.
  int reports = 0;            ///< How often a result was reported.

 private:
  game::UnitPtr Summon(game::BattleController& battle, int summonId, bool isEnemy, game::Cell cell) override;
  void PayBounty(const game::BattleController&, int creepId) override { bounties.push_back(creepId); }
  float BattleSeconds() const override { return static_cast<float>(_frames) * engine::Time::frame; }
  void ReportResult(game::BattleController&) override { ++reports; }

  game::CharacterData& Add(const game::UnitPtr& unit, bool isEnemy, game::Cell cell, int star);
  void Place(game::CharacterData& unit, game::Cell cell);
  void Step();

  int _seat;
  game::Gamefield _board;
  std::unique_ptr<game::BattleController> _battle;
  int _frames = 0;
};

}  // namespace support
