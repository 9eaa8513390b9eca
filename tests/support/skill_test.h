// A fight in which nothing happens but the skill under test, on a board far from the origin.
#pragma once

#include <gmock/gmock.h>

#include "game/battle/i_skill.h"
#include "support/fight.h"
#include "support/world_test.h"

namespace support {

class SkillTest : public WorldTest {
 protected:
  static constexpr float casterHealth = 1000;

  /// Starts over, with that skill's hero on the board. Its ordinary attacks are harmless unless given damage.
  game::CharacterData& Stage(game::Skill skill, int star = 0, game::Cell cell = {3, 3}) {
    fight.Clear();
    RunFrames(1);
    return Another(skill, star, cell);
  }

  game::CharacterData& Another(game::Skill skill, int star, game::Cell cell) {
    game::CharacterData& hero = fight.Own(Hero(skill), cell, star);
    hero.Controller().rogueMovementController.reset();
    return hero;
  }

  game::CharacterData& Foe(game::Cell cell) { return fight.Enemy(Dummy(), cell); }

  /// Starts the battle, and strips the heroes of their own stats and their synergies' bonuses.
  void Begin() {
    if (fight.own.front()->isCharacterInFight) return;
    fight.Start();
    for (const game::UnitPtr& unit : fight.own) {
      if (!unit->IsHero()) continue;
      static_cast<game::CharacterStats&>(*unit) = {.maxHealth = casterHealth, .speed = 0};
      unit->SetStartingHealth(casterHealth);
      unit->Controller().ChangeAttackDelay(1);
    }
  }

  /// Runs until the cast has started, but not reached its event.
  void StartCast(game::CharacterData& caster) {
    Begin();
    caster.skill->SetCooldownToMax();
    caster.SetCurrentMana(game::fullMana);
    ASSERT_TRUE(RunUntil([&] { return caster.CurrentMana() < game::fullMana; })) << "not ready";
  }

  void FinishCast(game::CharacterData& caster) {
    ASSERT_TRUE(RunUntil([&] { return !caster.skill->CheckCooldown() || !caster.IsAlive(); })) << "no event";
  }

  void Cast(game::CharacterData& caster) {
    StartCast(caster);
    FinishCast(caster);
  }

  /// Without further casts.
  void Wait(float seconds) {
    for (long i = std::lround(seconds / engine::Time::frame); i > 0; --i) {
      for (const game::UnitPtr& unit : fight.own) unit->SetCurrentMana(0);
      RunFrames(1);
    }
  }

  template <class Condition>
  bool RunUntil(Condition holds) {
    constexpr int patience = 300;
    for (int i = 0; i < patience && !holds(); ++i) RunFrames(1);
    return holds();
  }

  void Move(game::CharacterData& unit, game::Cell cell) {
    fight.Board().MoveUnit(unit, cell);
    unit.Controller().PlaceAt(fight.Board().GetCellPosition(cell));
  }

  /// It falls at its next frame step.
  void Kill(game::CharacterData& unit) { unit.SetStartingHealth(0); }

  static bool IsStunned(const game::CharacterData& unit) {
    return unit.Controller().State() == game::CharacterState::Stun;
  }

  Fight fight{3};
};

}  // namespace support
