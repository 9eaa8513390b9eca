/*
 * Checks what the race and class synergies do to the stats of units, in two ways. Some tests make
 * one synergy by itself and apply it with a chosen count to a carrier, an ally and an enemy that
 * start from the same stats, so that a difference afterwards comes from the synergy. Others field
 * real heroes and start whole battles, where the heroes on the board decide the count, and play a
 * second round to see that bonuses neither pile up nor linger. In the first kind Activate has to
 * come before Summon and Tick, which both work on the synergy it makes.
 */
#include <gmock/gmock.h>

#include "game/battle/character_data_holder.h"
#include "game/battle/synergy.h"
#include "support/fight_test.h"

namespace game {
namespace {

using support::Dummy;
using support::Hero;
using enum Race;
using enum CharacterClass;
using Kind = std::variant<Race, CharacterClass>;

/// A new unit of each hero that carries the race or class.
UnitList Carriers(Kind kind) {
  UnitList carriers;
  for (const auto& hero : CharacterDataHolder::Get().heroesData) {
    // The visit turns the variant back into a Race or a CharacterClass, so that the matching Has
    // is called. Clones keep a test's changes out of the heroes that the holder shares.
    if (std::visit([&](auto wanted) { return hero->Has(wanted); }, kind)) carriers.push_back(hero->Clone());
  }
  return carriers;
}

class Synergies : public support::FightTest {
 protected:
  /// One race or class by itself, as if `count` different heroes carried it. All units start from the same stats.
  void Activate(Kind kind, int count) {
    // The pointers below refer to units of the fight and go stale here, so they are set anew right
    // after.
    fight.Clear();
    carrier = &fight.Own(Carriers(kind).front(), {0, 0});
    ally = &fight.Own(Dummy(), {1, 0});
    enemy = &fight.Enemy(Dummy(), {0, 7});
    // Stats are levelled before the synergy takes effect. Done later, it would wipe out the bonus.
    for (CharacterData* unit : {carrier, ally, enemy}) Level(*unit);
    synergy = std::visit([](auto wanted) -> std::unique_ptr<Synergy> { return MakeSynergy(wanted); }, kind);
    synergy->SetEffect(count, fight.own, fight.enemies);
  }

  CharacterData& Summon(bool isInMyTeam) {
    CharacterData& creature = isInMyTeam ? fight.Own(Dummy(), {2, 0}) : fight.Enemy(Dummy(), {2, 7});
    Level(creature);
    // The creature joins after SetEffect has run, so its bonus can come only through this call. An
    // inactive synergy is not asked at all.
    if (synergy->IsActive()) synergy->ApplyEffectToSummon(creature, isInMyTeam);
    return creature;
  }

  void Tick(int seconds) {
    // Sixty updates stand for one second. Only the synergy advances, not the fight, so no blow or
    // skill disturbs the numbers.
    for (int frame = 0; frame < seconds * 60; ++frame) synergy->Update();
  }

  static void Level(CharacterData& unit) {
    // Assigning through the base class replaces the stats alone and leaves the rest of the unit as
    // it was. Stats not named here fall back to their defaults.
    static_cast<CharacterStats&>(unit) = {.maxHealth = 1000, .damage = 100, .rangeType = Range::RANGE2};
    // Half of the maximum leaves room for both gain and loss.
    unit.SetStartingHealth(500);
  }

  std::unique_ptr<Synergy> synergy;
  CharacterData* carrier = nullptr;
  CharacterData* ally = nullptr;
  CharacterData* enemy = nullptr;
};

// The lambda captures nothing, so it converts to the plain function pointer in the rows. The text
// is pasted after "unit.", so a comparison such as rangeType == Range::RANGE3 works too and yields
// 1 or 0.
#define STAT(expression) [](const CharacterData& unit) -> float { return unit.expression; }

TEST_F(Synergies, GiveEachThresholdsBonusToItsReceiversAndTheirSummons) {
  enum Who { Carrier, Allies, Enemies };
  // Steps of one synergy compound: ORC gives 110, then 110 * 1.15 = 126.5, then 126.5 * 1.2 =
  // 151.8. Resistances multiply what they let through, so 51 for ELF is two times 30: 1 - 0.7 *
  // 0.7.
  const struct {
    Kind kind;
    int count;
    float (*stat)(const CharacterData&);
    float before, after;
    Who who;
  } rows[] = {
      {ORC, 1, STAT(damage), 100, 100, Allies},
      {ORC, 2, STAT(damage), 100, 110, Allies},
      {ORC, 5, STAT(damage), 100, 126.5f, Allies},
      {ORC, 6, STAT(damage), 100, 151.8f, Allies},
      {DEVIL, 1, STAT(damage), 100, 150, Carrier},
      {GORGON, 2, STAT(turnIntoRockChance), 0, 30, Carrier},
      {GORGON, 4, STAT(turnIntoRockChance), 0, 30, Allies},
      {GORGON, 4, STAT(turnIntoRockTime), 0, 4, Allies},
      {HUMAN, 3, STAT(evasionChance), 0, 20, Carrier},
      {HUMAN, 6, STAT(evasionChance), 0, 40, Carrier},
      {ARACHNE, 6, STAT(armor), 0, 15, Allies},
      {FABLED, 2, STAT(maxHealth), 1000, 1200, Carrier},
      {FABLED, 4, STAT(CurrentHealth()), 500, 1500, Carrier},
      {PIXIE, 2, STAT(attackDelay), 1, 0.65f, Carrier},
      {PIXIE, 4, STAT(attackDelay), 1, 0.7f, Allies},
      {BRUTE, 1, STAT(CurrentHealth()), 500, 1100, Carrier},
      {FALLEN, 2, STAT(armor), 0, -4, Enemies},
      {FALLEN, 4, STAT(armor), 0, -6, Enemies},
      {DARK_ELF, 2, STAT(silenceChance), 0, 20, Carrier},
      {DARK_ELF, 4, STAT(silenceTime), 0, 2.5f, Carrier},
      {DARK_ELF, 6, STAT(silenceChance), 0, 66.4f, Carrier},
      {ANGEL, 3, STAT(CurrentMana()), 0, 100, Carrier},
      {ELF, 2, STAT(magicResist), 0, 30, Allies},
      {ELF, 4, STAT(magicResist), 0, 51, Allies},
      {TRANSCENDED, 1, STAT(rangeType == Range::RANGE3), 0, 1, Carrier},
      {ROGUE, 3, STAT(critPercents == std::vector<float>{300}), 0, 1, Carrier},
      {ROGUE, 6, STAT(critChances == (std::vector{12.75f, 15.0f})), 0, 1, Carrier},
      {MAGICIAN, 3, STAT(magicResist), 0, -40, Enemies},
      {MAGICIAN, 6, STAT(magicResist), 0, -96, Enemies},
      {CHAMPION, 3, STAT(armor), 0, 7, Carrier},
      {CHAMPION, 8, STAT(armor), 0, 15, Carrier},
      {CHAMPION, 9, STAT(armor), 0, 24, Carrier},
      {RANGER, 3, STAT(damage), 100, 130, Carrier},
      {RANGER, 6, STAT(damage), 100, 170, Carrier},
      {RANGER, 6, STAT(evasionCancleChance), 0, 58, Carrier},
      {CULTIST, 3, STAT(lifeStealing), 0, 20, Allies},
      {CULTIST, 6, STAT(lifeStealing), 0, 50, Allies},
  };
  for (const auto& row : rows) {
    Activate(row.kind, row.count);
    const auto got = [&](bool receives) { return testing::FloatNear(receives ? row.after : row.before, 0.01f); };
    const float stats[]{row.stat(*carrier), row.stat(*ally), row.stat(Summon(true)), row.stat(*enemy),
                        row.stat(Summon(false))};
    // Allies includes the carrier, hence the first test for "not Enemies". A summon follows the
    // ally and not the carrier: a bonus for carriers alone passes it by.
    EXPECT_THAT(stats, testing::ElementsAre(got(row.who != Enemies), got(row.who == Allies), got(row.who == Allies),
                                            got(row.who == Enemies), got(row.who == Enemies)))
        << synergy->Name() << " " << row.count;
  }
}

TEST_F(Synergies, RegenerateOnceASecond) {
  const std::tuple<Kind, int, float> rows[] = {
      {ARACHNE, 3, 10}, {ARACHNE, 6, 20}, {DEFENDER, 2, 15}, {DEFENDER, 4, 40}};
  for (const auto& [kind, count, sidesHealthPerSecond] : rows) {
    Activate(kind, count);
    Tick(3);
    // Both start at 500. The sum is compared because it does not matter here how the healing is
    // split: ARACHNE at 3 gives 1000 + 3 * 10 = 1030.
    EXPECT_EQ(carrier->CurrentHealth() + ally->CurrentHealth(), 1000 + 3 * sidesHealthPerSecond) << synergy->Name();
  }
}

TEST_F(Synergies, OfArachnesAtTheFirstStepGuardOneRandomAllyAndNoSummon) {
  for (const int drawn : {0, 1}) {
    Activate(ARACHNE, 0);
    // Only a roll over the indices of the own units is answered, and other rolls stay random. The
    // function refers to drawn, which ends with this pass, so it is taken out again below.
    world.Generator().fixedRolls = [&](int min, int max) {
      return min == 0 && max == std::ssize(fight.own) ? std::optional(drawn) : std::nullopt;
    };
    synergy->SetEffect(3, fight.own, fight.enemies);
    world.Generator().fixedRolls = {};
    EXPECT_EQ(std::pair(carrier->armor, ally->armor), drawn == 0 ? std::pair(15, 0) : std::pair(0, 15));
    EXPECT_EQ(Summon(true).armor, 0);
  }
}

TEST_F(Synergies, OfCultistsStealNoMoreThanAll) {
  Activate(CULTIST, 0);
  // With the bonus of 50 this would make 120, so the result of 100 shows the cap.
  ally->lifeStealing = 70;
  synergy->SetEffect(6, fight.own, fight.enemies);
  EXPECT_EQ(carrier->lifeStealing, 50);
  EXPECT_EQ(ally->lifeStealing, 100);
}

TEST_F(Synergies, RegenerateNothingInABattleBelowTheirThreshold) {
  const UnitList defenders = Carriers(DEFENDER);
  CharacterData& first = fight.Own(defenders[0], {0, 0});
  fight.Own(defenders[1], {1, 0});
  fight.Enemy(Dummy(), {0, 7});
  for (const int count : {2, 1}) {
    fight.Start();
    first.SetStartingHealth(1);
    fight.Run(2.1f);
    // Two defenders give two ticks of 15 in 2.1 seconds, from 1 to 31. In the second round a
    // single one is below the threshold, and nothing may be left over from the round before.
    EXPECT_EQ(first.CurrentHealth(), count == 2 ? 1 + 2 * 15 : 1);
    fight.EndRound();
    if (count == 1) break;
    // The unit has to go from three places by hand: its object, its cell on the board and the
    // list. The break above keeps this from running when only one defender is left.
    fight.own[1]->Controller().Destroy();
    fight.Board().ClearCell(fight.own[1]->coordPos);
    fight.own.pop_back();
  }
}

TEST_F(Synergies, SoldiersRollTheirShieldsAnewEveryThreeSeconds) {
  // Each shield gives 30 armor and lets a quarter of the magic through, so two make 60 and 1 -
  // 0.25 * 0.25 = 93.75%, and three make 90 and 98.4375%. With a count of 2, a roll of 30 still
  // brings one and 31 does not.
  const struct {
    int count, soldiers, roll, armor;
    float magicResist;
  } rows[] = {{2, 3, 30, 30, 75}, {2, 3, 31, 0, 0},      {4, 1, 1, 30, 75},      {4, 2, 9, 60, 93.75f},
              {6, 3, 65, 30, 75}, {6, 2, 1, 60, 93.75f}, {6, 3, 2, 90, 98.4375f}};
  for (const auto& row : rows) {
    Activate(SOLDIER, 0);
    // The carrier is already the first soldier of the list, so the others start from index 1.
    for (int x = 1; x < row.soldiers; ++x) fight.Own(Carriers(SOLDIER)[x], {x, 1});
    synergy->SetEffect(row.count, fight.own, fight.enemies);
    support::FixRolls(row.roll);
    Tick(3);
    EXPECT_EQ(std::pair(carrier->armor, carrier->magicResist), std::pair(row.armor, row.magicResist)) << row.roll;
    // Being a reference, this shows the effect's present state at both checks. It may also be
    // empty, as no shield need have come up yet.
    const ObjectRef& visual = carrier->Controller().soldierShieldEffect;
    EXPECT_EQ(visual && visual->IsActive(), row.armor > 0);
    // A roll of 100 brings no shield, so the next round of three seconds must take back both the
    // stats and the visual of the last one.
    support::FixRolls(100);
    Tick(3);
    EXPECT_EQ(std::pair(carrier->armor, carrier->magicResist), std::pair(0, 0.0f));
    EXPECT_FALSE(visual && visual->IsActive());
  }
}

TEST_F(Synergies, TrickstersShutOneEnemyInAChestAndNeedNone) {
  Activate(TRICKSTER, 2);
  EXPECT_EQ(enemy->Controller().State(), CharacterState::Stun);
  EXPECT_TRUE(enemy->Controller().castHolder->Find(chestName));
  // With no enemies there is nobody to pick, which must not throw.
  EXPECT_NO_THROW(synergy->SetEffect(2, fight.own, {}));

  fight.Clear();
  for (const UnitPtr& trickster : Carriers(TRICKSTER)) fight.Own(trickster, {static_cast<int>(fight.own.size()), 0});
  const CharacterData& victim = fight.Enemy(Dummy(), {0, 7});
  fight.Start();
  // The chest holds for six seconds: still there at 5.9, gone at 6.1.
  fight.Run(5.9f);
  EXPECT_TRUE(victim.Controller().castHolder->Find(chestName));
  fight.Run(0.2f);
  EXPECT_NE(victim.Controller().State(), CharacterState::Stun);
  EXPECT_FALSE(victim.Controller().castHolder->Find(chestName));
}

TEST_F(Synergies, DevilsHaveTheirBonusAsTheHuntersOfBothSidesDecide) {
  // A lone devil has the bonus and a second one takes it away. One own hunter against two leaves
  // the devil without it, while two against two give it even to two devils.
  const struct {
    int devils, ownHunters, enemyHunters;
    bool hasBonus;
  } rows[] = {{1, 0, 0, true}, {2, 0, 0, false}, {1, 0, 1, false}, {1, 1, 2, false}, {2, 2, 2, true}};
  UnitList hunters = Carriers(DEVIL_HUNTER);
  UnitList devils = Carriers(DEVIL);
  // Devils that are hunters too would count on both sides of a row, so they are left out.
  std::erase_if(devils, [](const UnitPtr& devil) { return devil->Has(DEVIL_HUNTER); });
  for (const auto& row : rows) {
    fight.Clear();
    for (int x = 0; x < row.devils; ++x) fight.Own(devils[x]->Clone(), {x, 0});
    for (int x = 0; x < row.ownHunters; ++x) fight.Own(hunters[x]->Clone(), {x, 1});
    for (int x = 0; x < row.enemyHunters; ++x) fight.Enemy(hunters[x]->Clone(), {x, 7});
    // The same hero as the first devil, so it must not count as another one, yet it shares in the
    // bonus.
    const CharacterData& copy = fight.Own(devils[0]->Clone(), {7, 0});
    for (int round = 0; round < 2; ++round) {
      fight.Start();
      // Measured against a devil that never fought, a bonus piled up over two rounds would show as
      // 2.25 instead of 1.5.
      EXPECT_FLOAT_EQ(copy.damage / devils[0]->damage, row.hasBonus ? 1.5f : 1) << &row - rows;
      fight.EndRound();
    }
  }
}

TEST_F(Synergies, OfDevilsRaiseTheManaThatABuffedDevilGainsFromItsHits) {
  constexpr int cinderImp = 24;  // A rogue, whose hits give at most 10 mana.
  constexpr int soulDrinker = 36;
  for (const bool isAlone : {true, false}) {
    fight.Clear();
    CharacterData& devil = fight.Own(Hero(cinderImp), {0, 0});
    if (!isAlone) fight.Own(Hero(soulDrinker), {1, 0});
    CharacterData& victim = fight.Enemy(Dummy(), {0, 7});
    fight.Start();
    // The hit is large enough to reach the cap on mana. Alone, the devil gets 17.5 instead of 10;
    // a second devil ends the bonus and leaves it at 10.
    devil.Controller().DealPhysicalDamage(victim, 1000);
    EXPECT_FLOAT_EQ(devil.CurrentMana(), isAlone ? 17.5f : 10);
  }
}

TEST_F(Synergies, GiveEachRogueCritListsOfItsOwnForOneBattle) {
  CharacterData& eviscerator = fight.Own(Hero(Skill::EVISCERATE), {0, 0});
  for (const UnitPtr& rogue : Carriers(ROGUE)) {
    // Fills up to three different rogues, the first threshold, without a copy of the eviscerator.
    if (rogue->id != eviscerator.id && fight.own.size() < 3) fight.Own(rogue, {static_cast<int>(fight.own.size()), 0});
  }
  fight.Enemy(Dummy(), {0, 7});
  for (int round = 0; round < 2; ++round) {
    fight.Start();
    fight.Run(0.1f);
    // The synergy's 15 joins the eviscerator's own 10, and the others have 15 alone. The second
    // round would show a list that had kept its entry from the first.
    EXPECT_EQ(eviscerator.critChances, (std::vector<float>{15, 10}));
    EXPECT_EQ(eviscerator.critPercents, (std::vector<float>{300, 300}));
    for (const UnitPtr& other : {fight.own[1], fight.own[2]}) EXPECT_EQ(other->critChances, std::vector<float>{15});
    fight.EndRound();
  }
}

TEST_F(Synergies, CountCopiesOfAHeroOnceAndLastOneBattle) {
  const UnitList orcs = Carriers(ORC);
  CharacterData& receiver = fight.Own(Dummy(), {7, 0});
  // Four units but only two different heroes, so the count is two and the bonus 10%.
  for (int x = 0; x < 4; ++x) fight.Own(orcs[x % 2]->Clone(), {x, 0});
  receiver.damage = 100;
  fight.Start();
  EXPECT_FLOAT_EQ(receiver.damage, 110);
  fight.EndRound();
  // The receiver is own[0], so own[1] is the first clone of orcs[0] and must be back at that
  // hero's damage.
  EXPECT_EQ(fight.own[1]->damage, orcs[0]->damage);
}

}  // namespace
}  // namespace game
