// The skills that act through ordinary attacks.
#include "game/battle/effects/scene_effects_holder.h"
#include "support/skill_test.h"

namespace game {
namespace {

using namespace support;
using enum Skill;

class OnAttack : public SkillTest {
 protected:
  /// Lands one attack of 100 damage, and answers what the target lost by it.
  static float Land(CharacterData& attacker, CharacterData& target) {
    const float before = target.CurrentHealth();
    // Set anew on each call, so a change that a skill made to this field does not carry over. The
    // result covers what is lost at once; bounces and burns come later and are read through
    // HealthLost.
    attacker.damage = 100;
    attacker.target = target;
    attacker.skill->LandAttack();
    return before - target.CurrentHealth();
  }

  /// A rooted creature with nothing in its own reach.
  CharacterData& StageCreature(SummonKind kind, int star = 0) {
    fight.Clear();
    CharacterData& creature = fight.Own(Creature(static_cast<int>(kind)), {0, 0});
    creature.level = star;
    creature.speed = 0;
    creature.rangeType = Range::MELEE;
    return creature;
  }
};

TEST_F(OnAttack, AGuidedArrowBouncesOnEverWeaker) {
  for (const auto& [star, bounces] : {std::pair{0, 3}, {1, 5}, {2, 7}}) {
    CharacterData& archer = Stage(GUIDED_ARROW, star);
    CharacterData& target = Foe({3, 6});
    const CharacterData& other = Foe({4, 6});
    Begin();
    EXPECT_EQ(Land(archer, target), 100);
    Wait(3);
    // Each bounce does 0.7 of the hit before it, which makes a geometric series over both targets.
    // At star 0 the first hit and three bounces give 100 + 70 + 49 + 34.3 = 253.3.
    EXPECT_NEAR(HealthLost(target) + HealthLost(other), 100 * (1 - std::pow(0.7, bounces + 1)) / 0.3, 0.05);
  }
}

TEST_F(OnAttack, TrainingIsGivenOnceInEveryBattle) {
  for (int star = 0; star < starCount; ++star) {
    CharacterData& archer = Stage(SHARPSHOOTER, star);
    CharacterData& rogue = Another(EVISCERATE, star, {0, 0});
    Foe({7, 7});
    for (int round = 0; round < 2; ++round) {
      Begin();
      // Set before the wait, during which the training takes effect: 100 becomes 120 at star 0 and
      // 140 at star 2. The second round must give the same numbers, so the bonus does not pile up.
      archer.damage = 100;
      Wait(1);
      EXPECT_FLOAT_EQ(archer.damage, 120 + 10 * star);
      EXPECT_FLOAT_EQ(archer.attackDelay, 0.8f - 0.1f * star);
      FixRolls(11);
      EXPECT_EQ(Land(rogue, *fight.enemies[0]), 100);
      // The roll of 10 is the highest that sets off the big hit, and the 11 above just misses it.
      FixRolls(10);
      EXPECT_EQ(Land(rogue, *fight.enemies[0]), 400 + 150 * star);
      fight.EndRound();
      // Gives the target full health and no armor again, so that both rounds are measured against
      // the same dummy.
      fight.enemies[0]->maxHealth = dummyHealth;
      fight.enemies[0]->SetStartingHealth(dummyHealth);
      fight.enemies[0]->armor = 0;
    }
  }
}

TEST_F(OnAttack, PressurePointsBurnManaExceptThatOfTheMagicImmune) {
  for (int star = 0; star < starCount; ++star) {
    CharacterData& monk = Stage(PRESSURE_POINTS, star);
    CharacterData& target = Foe({3, 4});
    Begin();
    target.SetCurrentMana(80);
    const float damage = 115 + 15 * star;
    EXPECT_EQ(Land(monk, target), damage);
    // The burn stops at zero before the hit itself gives mana back, a fifth of its damage. Star 0
    // leaves 80 - 30 + 23 = 73; star 2 would burn 90 of the 80, so 0 + 29 = 29 remain.
    EXPECT_FLOAT_EQ(target.CurrentMana(), std::max(0, 50 - 30 * star) + damage / 5);
  }
  CharacterData& whirler = Stage(SWIRLING_BLADE);
  CharacterData& monk = Another(PRESSURE_POINTS, 0, {0, 0});
  Foe({4, 4});
  Cast(whirler);
  EXPECT_EQ(Land(monk, whirler), 100);
}

TEST_F(OnAttack, WarmingUpStacksOnOneTargetAndStartsOverOnAnother) {
  for (const auto& [star, stacks, speed] : {std::tuple{0, 6, 1.9f}, {1, 9, 2.8f}, {2, 12, 4.0f}}) {
    CharacterData& boxer = Stage(WARMING_UP, star);
    CharacterData& target = Foe({3, 4});
    CharacterData& other = Foe({4, 3});
    const float usual = boxer.attackDelay;
    Begin();
    for (int i = 0; i < stacks; ++i) EXPECT_EQ(Land(boxer, target), 100);
    EXPECT_GT(boxer.attackDelay, 1.01f * usual / speed) << "the first hit only picks the target";
    // Since the first hit gives no stack, six hits at star 0 make five stacks. The first of these
    // three hits fills the last stack and the other two show that the delay goes no lower.
    for (int i = 0; i < 3; ++i) Land(boxer, target);
    EXPECT_FLOAT_EQ(boxer.attackDelay, usual / speed);
    Land(boxer, other);
    EXPECT_FLOAT_EQ(boxer.attackDelay, usual);
  }
}

TEST_F(OnAttack, AMarkAddsToTheThrowersHitsWhileItLasts) {
  const std::tuple<Skill, PerStar<float>, float> rows[] = {{THROW_AXES, {15, 30, 45}, 10},
                                                           {STRANGE_OOZE, {50, 75, 100}, 20}};
  for (const auto& [skill, bonus, seconds] : rows) {
    for (int star = 0; star < starCount; ++star) {
      SCOPED_TRACE(NameOf(skill));
      CharacterData& thrower = Stage(skill, star);
      CharacterData& target = Foe({7, 7});
      Begin();
      EXPECT_EQ(Land(thrower, target), 100);
      Cast(thrower);
      Wait(seconds - 0.1f);
      EXPECT_EQ(Land(thrower, target), 100 + bonus[star]);
      Wait(1);
      EXPECT_EQ(Land(thrower, target), 100);
    }
  }
}

TEST_F(OnAttack, OozeCoversFiveCellsAtMost) {
  CharacterData& thrower = Stage(STRANGE_OOZE, 0, {0, 0});
  for (int i = 0; i < 9; ++i) Foe({4 + i % 3, 4 + i / 3});
  StartCast(thrower);
  // The foes form a block of three by three, and enemies[4] is its middle at (5, 5), so all nine
  // stand close enough to compete for the five cells.
  thrower.target = fight.enemies[4];
  FinishCast(thrower);
  EXPECT_EQ(std::ranges::count_if(fight.enemies, [&](const UnitPtr& unit) { return Land(thrower, *unit) > 100; }), 5);
}

TEST_F(OnAttack, ThePlantSlowsOnceUntilItsFourthTick) {
  CharacterData& plant = StageCreature(SummonKind::PLANT);
  CharacterData& target = Foe({7, 7});
  Begin();
  for (const float seconds : {2.0f, 3.9f}) {
    EXPECT_EQ(Land(plant, target), 100);
    Wait(seconds);
    // The second hit renews the slow without adding to it: the delay is 1.3 both times, though the
    // last check comes 5.9 seconds after the first hit. It ends between 3.9 and 4.2 seconds after
    // the newest hit.
    EXPECT_FLOAT_EQ(target.attackDelay, 1.3f);
  }
  Wait(0.3f);
  EXPECT_FLOAT_EQ(target.attackDelay, 1);
}

TEST_F(OnAttack, TheWurmStunsWithOneHitInFour) {
  CharacterData& wurm = StageCreature(SummonKind::WURM);
  CharacterData& target = Foe({7, 7});
  Begin();
  for (const int roll : {26, 25}) {
    FixRolls(roll);
    EXPECT_EQ(Land(wurm, target), 100);
    Wait(2.9f);
    EXPECT_EQ(IsStunned(target), roll == 25);
  }
}

TEST_F(OnAttack, TheCrowBurnsThenSplashesThenSlowsAndGivesTheSpeedBack) {
  for (int star = 0; star < starCount; ++star) {
    CharacterData& crow = StageCreature(SummonKind::CROW, star);
    CharacterData& target = Foe({6, 6});
    const CharacterData& neighbour = Foe({7, 7});
    Begin();
    Land(crow, target);
    Land(crow, target);
    EXPECT_FLOAT_EQ(neighbour.attackDelay, star == 2 ? 1.3f : 1);
    Wait(7);
    // Two hits of 100 and a single burn of five ticks of 30 make 350, so the second hit does not
    // add a burn of its own. From star 1 the neighbour takes half of each hit and the same burn,
    // 250.
    EXPECT_EQ(HealthLost(target), 2 * 100 + 5 * 30);
    EXPECT_EQ(HealthLost(neighbour), star > 0 ? 2 * 50 + 5 * 30 : 0);
    EXPECT_FLOAT_EQ(neighbour.attackDelay, 1);
    EXPECT_FLOAT_EQ(target.attackDelay, 1);
  }
}

}  // namespace
}  // namespace game
