/*
 * Checks how a hit becomes lost health, mana, floating text and a damage rate, and how long crowd
 * control lasts. The fixtures set up two dummies in a battle that has already started. Tests set
 * plain fields on them, strike through the attacker's controller, and compare health with
 * `dummyHealth`. Losses add up over a test unless the health is set again.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "support/fight_test.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// Two units that do nothing by themselves.
class Damage : public FightTest {
 protected:
  // The units are members with initialisers, so they stand on the board before this body starts
  // the battle.
  Damage() { fight.Start(); }

  static std::vector<std::string> FloatingTexts(const CharacterData& unit) {
    std::vector<std::string> texts;
    for (const ObjectRef& child : unit.Controller().characterBar.Bar()->Children()) {
      // A text that has run its course is no longer active, and children of the bar without a text
      // are passed over.
      if (const auto* text = child->Find<ui::Text>(); text && child->IsActive()) texts.push_back(text->Value());
    }
    return texts;
  }

  CharacterData& attacker = fight.Own(Dummy(), {0, 0});
  CharacterData& target = fight.Enemy(Dummy(), {7, 7});
  // Has to be declared after `attacker`, from which it is initialised.
  CharacterrController& striker = attacker.Controller();
};

class CrowdControl : public Damage {
 protected:
  CharacterrController& victim = target.Controller();
};

TEST_F(Damage, IsReducedByTheResistanceOfItsKind) {
  // A negative resistance mirrors a positive one: 10 takes away 37.68 of 100 and -10 adds as much.
  // At 300 nothing is left, and the damage does not turn into healing.
  const std::pair<int, float> cases[] = {{0, 100}, {10, 62.32f}, {-10, 137.68f}, {300, 0}};
  for (const auto& [resistance, taken] : cases) {
    target.SetCurrentHealth(dummyHealth);
    target.armor = resistance;
    target.magicResist = 0;
    striker.DealPhysicalDamage(target, 100);
    EXPECT_NEAR(HealthLost(target), taken, 0.01) << resistance;
    // Moves the resistance from armour to magic and leaves the armour at 0, so each kind of damage
    // meets its own resistance alone. The health is not reset in between, hence twice the loss
    // below.
    target.magicResist = static_cast<float>(std::exchange(target.armor, 0));
    striker.DealMagicalDamage(target, 100);
    EXPECT_NEAR(HealthLost(target), 2 * taken, 0.02) << resistance;
  }
}

TEST_F(Damage, OfAHitGoesThroughCritStealSwarmExposureShieldAndArmorInThatOrder) {
  // Each roll gives 50: a chance of 50 succeeds and one of 49 fails. Of the two crits that
  // succeed, just the second is applied, and its 100 percent turns 100 into 200.
  FixRolls(50);
  attacker.critChances = {100, 50, 49};
  attacker.critPercents = {900, 100, 900};
  attacker.lifeStealing = 50;
  attacker.swarmOfSteelShieldAttacksCount = 1;
  attacker.swarmOfSteelShieldAdditionalDamage = 40;
  // Lowered so that there is room for the stolen health.
  attacker.SetCurrentHealth(100);
  target.entrancingSmileBonusPhysicalDamagePercent = 25;
  target.unholyShieldStrenght = 50;
  target.armor = 10;

  striker.DealAADamage(target, 100);
  // Step by step: 200 + 40 = 240, times 1.25 is 300, less the shield's 50 is 250, and armour of 10
  // leaves 155.8. The floating text drops the fraction.
  EXPECT_NEAR(HealthLost(target), ((200 + 40) * 1.25 - 50) * 0.6232, 0.01);
  // Stealing uses the hit as it was after the crit, before swarm, exposure and shield, but reduced
  // by armour: 200 * 0.6232 / 2 = 62.32.
  EXPECT_NEAR(attacker.CurrentHealth(), 100 + 200 * 0.6232 / 2, 0.01);
  EXPECT_NEAR(striker.GetDmg(), HealthLost(target), 0.01);
  EXPECT_EQ(striker.GetDps(), 0) << "no battle time has passed";
  EXPECT_EQ(attacker.swarmOfSteelShieldAttacksCount, 0);
  EXPECT_EQ(target.unholyShieldStrenght, 0);
  EXPECT_THAT(FloatingTexts(target), ElementsAre("-155"));
  fight.Run(1.1f);
  EXPECT_THAT(FloatingTexts(target), ElementsAre());
}

TEST_F(Damage, IsEvadedOrBlockedWholeAndThenGivesNoMana) {
  target.evasionChance = 100;
  target.swarmOfSteelShieldBlocksCount = 1;
  striker.DealAADamage(target, 100);
  EXPECT_THAT(FloatingTexts(attacker), ElementsAre("Missed"));
  // Evasion is tested before the block, so the miss has not used up the block. Now that evasion is
  // cancelled, the second hit spends it and the third lands in full.
  attacker.evasionCancleChance = 100;
  striker.DealAADamage(target, 100);
  EXPECT_THAT(FloatingTexts(target), ElementsAre("Blocked"));
  // One sum shows that neither health nor mana has changed on either side.
  EXPECT_EQ(HealthLost(target) + attacker.CurrentMana() + target.CurrentMana(), 0);
  striker.DealAADamage(target, 100);
  EXPECT_EQ(HealthLost(target), 100);
}

TEST_F(Damage, ShowsWholeChangesOfHealthWhileTheFightRunsButNotAHealToTheFull) {
  const auto isRed = [](const CharacterData& unit) {
    for (const ObjectRef& child : unit.Controller().characterBar.Bar()->Children()) {
      const auto* text = child->Find<ui::Text>();
      if (text && child->IsActive()) return text->GetColor().r > text->GetColor().g;
    }
    return false;
  };
  attacker.SetCurrentHealth(300);
  // Lets the text of the first change disappear before the next ones are made.
  fight.Run(1.1f);
  attacker.SetCurrentHealth(320.7f);
  // A heal that fills the health shows no number, so "20", from the 20.7 before it, stays alone.
  attacker.SetCurrentHealth(dummyHealth + 1);
  target.SetCurrentHealth(dummyHealth - 120.5f);
  // Half a point more is no whole change and adds no text.
  target.SetCurrentHealth(dummyHealth - 121);
  EXPECT_THAT(FloatingTexts(attacker), ElementsAre("20"));
  EXPECT_FALSE(isRed(attacker));
  EXPECT_THAT(FloatingTexts(target), ElementsAre("-120"));
  EXPECT_TRUE(isRed(target));

  fight.EndRound();
  // Removes what is still floating, so that a text found below could come just from the changes
  // after the round.
  for (const CharacterData* unit : {&attacker, &target}) unit->Controller().characterBar.Clear();
  attacker.SetCurrentHealth(500);
  target.SetCurrentHealth(500);
  EXPECT_THAT(FloatingTexts(attacker), ElementsAre());
  EXPECT_THAT(FloatingTexts(target), ElementsAre());
}

TEST_F(Damage, GivesManaUpToTheCapOfTheClass) {
  CharacterData& magician = fight.Own(Hero(Skill::METEOR), {1, 0});
  striker.DealPhysicalDamage(target, 100);
  EXPECT_EQ(attacker.CurrentMana(), 10);
  EXPECT_EQ(target.CurrentMana(), 20);
  magician.Controller().DealMagicalDamage(target, 300);
  // The cap holds for a single hit. The target got 20 for losing 100, but for 300 it gets 50, not
  // 60.
  EXPECT_EQ(magician.CurrentMana(), 20);
  EXPECT_EQ(target.CurrentMana(), 20 + 50);
}

TEST_F(Damage, TurnsOnlyAMeleeAttackerToStone) {
  target.turnIntoRockChance = 100;
  target.turnIntoRockTime = 4;
  attacker.rangeType = Range::RANGE2;
  striker.DealAADamage(target, 1);
  // The chance is 100, so the range alone kept the attacker from turning.
  EXPECT_EQ(striker.State(), CharacterState::Idle);
  attacker.rangeType = Range::MELEE;
  striker.DealAADamage(target, 1);
  EXPECT_EQ(striker.State(), CharacterState::Stun);
}

TEST_F(Damage, ThatLandsOutsideTheBattleTimeLeavesTheRateOnTheMeter) {
  striker.DealPhysicalDamage(target, 100);
  EXPECT_EQ(striker.GetDps(), 0) << "no time has passed";
  // Two hits of 100 in 2 seconds make a rate of 100. The third lands after the end and must not
  // change it, nor must the quiet rest of the fight.
  fight.Run(2);
  striker.DealPhysicalDamage(target, 100);
  ASSERT_EQ(fight.RunToEnd(), RoundResult::DRAW);
  striker.DealPhysicalDamage(target, 100);
  EXPECT_NEAR(striker.GetDps(), 100, 1);
}

TEST_F(CrowdControl, OfOneKindLastsAsLongAsTheLongest) {
  striker.StunTarget(target, 3);
  // The shorter stun neither cuts the first one short nor is added to it; the end stays at 3
  // seconds.
  striker.StunTarget(target, 2);
  fight.Run(2.5f);
  EXPECT_EQ(victim.State(), CharacterState::Stun);
  // Issued at 2.5 seconds, this outlasts the half second still left and moves the end to 3.5. The
  // next two runs check that to the frame.
  striker.StunTarget(target, 1);
  fight.Run(1 - Time::frame);
  EXPECT_EQ(victim.State(), CharacterState::Stun);
  fight.Run(Time::frame);
  EXPECT_EQ(victim.State(), CharacterState::Idle);
}

TEST_F(CrowdControl, OfSeveralKindsEndsWithTheLastWhileSilenceRunsBeside) {
  striker.StunTarget(target, 1);
  striker.TurnTargetIntoPig(target, 2);
  striker.RockTarget(target, 3);
  striker.SilenceTarget(target, 4);
  SceneEffectsHolder::PigEffect()->Clone(victim.castHolder)->SetActive(true);
  // The checks fall at 1.5, 2.5, 3.5 and 4 seconds. The pig hides the unit's own figure until 2,
  // stone holds the unit until 3, and silence lasts until 4 without affecting the state.
  fight.Run(1.5f);
  // A hit must not bring the figure back before the pig's time is up.
  striker.DealPhysicalDamage(target, 1);
  EXPECT_FALSE(victim.scaler->IsActive());
  fight.Run(1);
  EXPECT_TRUE(victim.scaler->IsActive());
  EXPECT_EQ(victim.State(), CharacterState::Stun);
  fight.Run(1);
  EXPECT_EQ(victim.State(), CharacterState::Idle);
  EXPECT_TRUE(victim.isSilenced);
  fight.Run(0.5f);
  EXPECT_FALSE(victim.isSilenced);
}

TEST_F(CrowdControl, LeavesNothingBehindAtTheReset) {
  // The effects last 6, 9 and 60 seconds, so after 1 second it takes the reset to end them.
  victim.TurnIntoTreasureMonster(6);
  CharacterDataHolder::ChestPrefab()->Clone(victim.castHolder)->SetName(std::string(chestName));
  striker.SilenceTarget(target, 9);
  striker.Transformation(60);
  fight.Run(1);
  // A transformed unit does not count as alive, yet no bounty may be given for it.
  EXPECT_FALSE(attacker.IsAlive());
  EXPECT_THAT(fight.bounties, ElementsAre());

  fight.EndRound();
  RunFrames(1);
  for (const CharacterrController* unit : {&striker, &victim}) {
    EXPECT_EQ(unit->State(), CharacterState::Idle);
    EXPECT_TRUE(unit->scaler->IsActive() && unit->characterBar.Bar()->IsActive());
    EXPECT_FALSE(unit->isSilenced || unit->castHolder->Find(chestName));
  }
}

}  // namespace
}  // namespace game
