// Random heroes fight two rounds each. VARNHOLM_RANDOM_BATTLES sets how many pairs of teams the short run plays; the
// long run, which CI makes without sanitizers, plays thousands more.
#include <cstdlib>

#include "support/fight_test.h"

namespace game {
namespace {

using namespace support;

int BattleCount() {
  constexpr int usual = 200;
  const char* count = std::getenv("VARNHOLM_RANDOM_BATTLES");
  return count ? std::stoi(count) : usual;
}

/// Of the long run, after the seeds of the short one.
constexpr int longRunPairs = 1500;

bool IsSound(const CharacterData& unit) {
  const Vec3 place = unit.Controller().Position() + unit.Controller().charObject->Forward();
  const float sum = unit.CurrentHealth() + unit.CurrentMana() + unit.damage + unit.attackDelay + unit.speed +
                    unit.magicResist + unit.Controller().GetDps() + unit.Controller().GetHeal();
  return std::isfinite(sum + place.x + place.y + place.z) && unit.attackDelay > 0;
}

testing::AssertionResult IsSound(Fight& fight) {
  for (const UnitPtr& unit : fight.Battle().GetAllCharacters()) {
    if (!IsSound(*unit)) return testing::AssertionFailure() << unit->characterName << " has a wild number";
    // A cell names one unit, so no two can pass this on the same cell.
    if (unit->IsAlive() && fight.Board().GetCellCharacter(unit->coordPos).Pointer() != unit.get()) {
      return testing::AssertionFailure() << unit->characterName << " has lost its cell";
    }
  }
  return testing::AssertionSuccess();
}

/// What a round must leave as it found it.
auto Snapshot(const Fight& fight) {
  std::vector<std::tuple<float, int, float, float, float, float, int, bool>> units;
  for (const UnitList* side : {&fight.own, &fight.enemies}) {
    for (const UnitPtr& unit : *side) {
      units.emplace_back(unit->CurrentHealth(), unit->armor, unit->damage, unit->attackDelay, unit->speed,
                         unit->unholyShieldStrenght, unit->Controller().castHolder->ChildCount(),
                         unit->IsInvisible() || unit->IsMagicImmune());
    }
  }
  return units;
}

class RandomBattles : public FightTest {
 protected:
  void PlayPairs(int firstSeed, int count) {
    for (int seed = firstSeed; seed < firstSeed + count && !HasFailure(); ++seed) {
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      world.Generator() = engine::RandomGenerator(seed);
      fight.AddRandomHeroes(1 + seed % 10);
      const auto fresh = Snapshot(fight);
      for (int round = 0; round < 2; ++round) {
        for (fight.Start(); !fight.IsOver(); RunFrames(1)) ASSERT_TRUE(IsSound(fight));
        RunFrames(seed % 3 * 20);  // Shots and clips go on after the judgement.
        fight.EndRound();
        RunFrames(2);
        EXPECT_EQ(Snapshot(fight), fresh);
        EXPECT_EQ(world.Root().Get("GlobalCastHolder")->ChildCount(), 0);
      }
      fight.Clear();
    }
  }
};
using LongRandomBattles = RandomBattles;

TEST_F(RandomBattles, StaySoundAndLeaveNothingBehind) { PlayPairs(0, BattleCount()); }

TEST_F(LongRandomBattles, StaySoundAndLeaveNothingBehindByTheThousand) { PlayPairs(BattleCount(), longRunPairs); }

}  // namespace
}  // namespace game
