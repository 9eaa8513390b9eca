// The rules that need no scene: economy, combining, the pool and the level data.
#include <gmock/gmock.h>

#include <set>

#include "game/match/combine.h"
#include "game/match/economy.h"
#include "game/match/heroes.h"
#include "game/match/heroes_pool.h"
#include "game/match/level_data.h"
#include "game/match/line_up.h"
#include "support/world_test.h"

namespace game {
namespace {

using enum RoundResult;
using MatchRules = support::WorldTest;

// Rounds count from 0. Hero rounds move the streaks and pay a coin for a win; creep rounds do
// neither.
constexpr int heroRound = 5;
constexpr int creepRound = 9;

// Takes the first hero of that cost in the data. The search result is used unchecked, so the cost
// has to exist there; the tests use 1 to 5.
UnitPtr HeroOfCost(int cost, int star = 0) {
  const UnitList& heroes = CharacterDataHolder::Get().heroesData;
  return NewHero((*std::ranges::find(heroes, cost, &CharacterData::cost))->id, star);
}

TEST(Economy, IncomeStepsUpAtItsThresholds) {
  for (const auto& [round, income] : {std::pair{0, 2}, {2, 4}, {3, 5}, {50, 5}}) {
    EXPECT_EQ(CalculateBaseIncome(round), income) << round;
  }
  // One coin for each full ten, at most 5: 49 gives 4, and 100 gives 5 instead of 10.
  for (const auto& [gold, interest] : {std::pair{9, 0}, {10, 1}, {49, 4}, {100, 5}}) {
    EXPECT_EQ(CalculateInterestIncome(gold), interest) << gold;
  }
  for (const auto& [streak, income] : {std::pair{2, 0}, {3, 1}, {4, 1}, {5, 2}, {7, 3}, {20, 3}}) {
    EXPECT_EQ(CalculateStreak(streak, 0, 3), income) << streak;
    EXPECT_EQ(CalculateStreak(0, streak, 3), income) << streak;
    // With 2 as the last argument even a streak of 20 pays nothing; with 3 it pays 3.
    EXPECT_EQ(CalculateStreak(streak, 0, 2), 0) << streak;
  }
  EXPECT_EQ(CalculateBounty(2, 2), 0);
  EXPECT_EQ(CalculateBounty(2, 3), 21);
  EXPECT_EQ(CalculateBounty(11, 38), 0);
  EXPECT_EQ(CalculateBounty(16, 9), 0);
}

// Starts with 19 gold, 10 health and a win streak of 4. Interest is 1 even where the win's coin
// makes it 20 gold, so it is taken from the gold before. A damage of 15 stops at 0 health. The
// longest streak changes only with a win, and a streak that a creep round leaves at 4 still earns
// nothing there.
TEST(Economy, ASettledRoundMovesStreaksGoldAndHealth) {
  // Gold, health, win streak, lose streak, longest streak, then the three pending incomes.
  using Figures = std::array<int, 8>;
  const std::tuple<int, RoundResult, Figures> cases[]{
      {heroRound, WIN, {20, 10, 5, 0, 5, 5, 1, 2}},   {creepRound, WIN, {19, 10, 4, 0, 4, 5, 1, 0}},
      {heroRound, LOSE, {19, 0, 0, 1, 0, 5, 1, 0}},   {creepRound, LOSE, {19, 0, 4, 0, 0, 5, 1, 0}},
      {creepRound, DRAW, {19, 10, 0, 0, 0, 5, 1, 0}}, {heroRound, NONE, {19, 10, 4, 0, 0, 5, 1, 0}},
  };
  for (const auto& [round, result, expected] : cases) {
    MatchRecord r;
    r.currentLvl = round;
    r.gold = 19;
    r.playerHealth = 10;
    r.winStreak = 4;
    SettleRound(r, result, 15);
    const Figures figures{r.gold,         r.playerHealth,   r.winStreak,          r.loseStreak,
                          r.maxWinStreak, r.baseIncomeGold, r.interestIncomeGold, r.streakIncomeGold};
    EXPECT_EQ(figures, expected) << round << ' ' << NameOf(result);
  }
}

TEST(Economy, ExperienceCarriesOverUpToTheLastLevel) {
  // The columns are level, experience, points added, new level and new experience. In the first
  // case 1 + 4 makes 5; level 2 takes 2 of them, and 3 remain at level 3. At level 9 whatever is
  // left over is dropped.
  const int cases[][5]{{2, 1, 4, 3, 3}, {0, 0, 4, 3, 0}, {4, 0, 7, 4, 7}, {8, 0, 50, 9, 0}, {9, 0, 4, 9, 0}};
  for (const auto& [level, exp, points, newLevel, newExp] : cases) {
    MatchRecord record;
    record.playerLvl = level;
    record.exp = exp;
    EXPECT_EQ(AddExperience(record, points), newLevel - level);
    EXPECT_EQ(std::pair(record.playerLvl, record.exp), std::pair(newLevel, newExp)) << level;
  }
}

TEST_F(MatchRules, ASurvivorCostsHealthByItsStrength) {
  // Rows are costs 1 to 5, columns are stars 0 to 2.
  const int byCostAndStar[][3]{{3, 5, 5}, {3, 5, 5}, {5, 5, 7}, {5, 5, 7}, {5, 7, 7}};
  for (int cost = 1; cost <= 5; ++cost) {
    for (int star = 0; star <= maxStar; ++star) {
      EXPECT_EQ(CalculateDamage(*HeroOfCost(cost, star)), byCostAndStar[cost - 1][star]) << cost << ' ' << star;
    }
  }
  const UnitPtr creep = NewCreep(4);
  for (const auto& [level, damage] : {std::pair{1, 3}, {2, 5}, {6, 7}, {9, 9}}) {
    creep->level = level;
    EXPECT_EQ(CalculateDamage(*creep), damage) << level;
  }
  const UnitPtr crow = CharacterDataHolder::Get().summonCreatures[5]->Clone();
  crow->level = 2;
  // A summoned creature has a scale of its own: at level 2 it costs 7, where a creep costs 5.
  EXPECT_EQ(CalculateDamage(*crow), 7);
}

TEST_F(MatchRules, ThreeCopiesOfOneStarCombineButNotAtTheLast) {
  const UnitList four{NewHero(guard), NewHero(other), NewHero(guard), NewHero(guard), NewHero(guard)};
  // The first three copies in list order are taken, and the fourth stays out. The lists compare by
  // pointer, so these very units are meant and not just equal ones.
  EXPECT_EQ(FindCombine(four), (UnitList{four[0], four[2], four[3]}));
  EXPECT_EQ(Describe(FindCombine({NewHero(guard, 1), NewHero(guard), NewHero(guard, 1)})), "");
  EXPECT_EQ(Describe(FindCombine({NewHero(guard, 2), NewHero(guard, 2), NewHero(guard, 2)})), "");
}

TEST_F(MatchRules, AHeldAsideHeroIsACopyOfItsOwnStarOnly) {
  const UnitList heroes{NewHero(guard), NewHero(guard), NewHero(guard, 1), NewHero(guard, 1)};
  const UnitPtr bought = NewHero(guard);
  // The bought hero has no star, so it completes the first two and leaves the one-star pair alone,
  // although that pair is also one short. It comes last in the result.
  EXPECT_EQ(FindCombine(heroes, bought), (UnitList{heroes[0], heroes[1], bought}));
}

TEST_F(MatchRules, DifferentResearchersLetTwoCopiesCombine) {
  UnitList researchers = CharacterDataHolder::Get().heroesData;
  std::erase_if(researchers, [](const UnitPtr& hero) { return !hero->Has(CharacterClass::RESEARCHER); });
  const std::tuple<int, int, bool> cases[]{{1, 0, false}, {2, 0, true}, {3, 1, false}, {4, 1, true}, {4, 2, false}};
  for (const auto& [different, star, combines] : cases) {
    // The first researcher is put in twice, here and again by the loop, yet counts once: with
    // `different` at 1 nothing combines. Star 0 needs two different ones; with star 1, three are
    // too few and four suffice.
    UnitList heroes{NewHero(guard), NewHero(guard), NewHero(researchers[0]->id, star)};
    for (int i = 0; i < different; ++i) heroes.push_back(NewHero(researchers.at(i)->id, star));
    EXPECT_EQ(FindCombine(heroes).size(), combines ? 2u : 0u) << different << ' ' << star;
  }
}

class HeroPool : public support::WorldTest {
 protected:
  /// Every cost roll gives `roll`, and every pick the first candidate.
  void FixRoll(int roll) {
    // The cost roll is recognized by its upper bound of 100. `roll` is captured by value because
    // the function is kept after this call returns.
    world.Generator().fixedRolls = [roll](int, int max) { return max == 100 ? roll : 0; };
  }

  static HeroesPool PoolOf(std::initializer_list<int> costs) {
    HeroesPool pool;
    for (const int cost : costs) pool.AddCharacter(HeroOfCost(cost));
    return pool;
  }
};

TEST_F(HeroPool, DrawsTheCostThatTheLevelsOddsGive) {
  const HeroesPool pool = PoolOf({1, 2, 3, 4, 5});
  // Pairs on both sides of a threshold: at level 4, roll 39 still gives cost 1 and roll 40 gives
  // cost 2; at level 9, cost 5 begins at roll 94.
  const int cases[][3]{{0, 99, 1}, {4, 39, 1}, {4, 40, 2}, {4, 98, 4}, {9, 93, 4}, {9, 94, 5}};
  for (const auto& [level, roll, cost] : cases) {
    FixRoll(roll);
    EXPECT_EQ(pool.GetCharacter(level, {})->cost, cost) << level << ' ' << roll;
  }
}

TEST_F(HeroPool, FallsBackWhenATierHasNothingToOffer) {
  const std::vector<int> finished{HeroOfCost(1)->id};
  FixRoll(50);  // Cost 3 at level 9.
  EXPECT_EQ(PoolOf({5, 1, 2}).GetCharacter(9, finished)->cost, 2);
  FixRoll(80);  // Cost 4, whose stand-ins include the finished heroes.
  EXPECT_EQ(PoolOf({5, 1, 2}).GetCharacter(9, finished)->cost, 1);
  FixRoll(0);
  // The cheap hero is finished, so the dear one is offered. When the finished hero is all there
  // is, as in the next line, it is offered after all, and only an empty pool gives null.
  EXPECT_EQ(PoolOf({1, 5}).GetCharacter(9, finished)->cost, 5);
  EXPECT_EQ(PoolOf({1}).GetCharacter(9, finished)->cost, 1);
  EXPECT_EQ(PoolOf({}).GetCharacter(9, {}), nullptr);
}

TEST_F(HeroPool, CountsCopiesOutAndBackIn) {
  const UnitPtr dear = HeroOfCost(5);
  HeroesPool pool = HeroesPool::Filled({HeroOfCost(1), dear});
  const auto copies = [&] { return std::ranges::count(pool.GetAvaliableHeroesIDs(), dear->id); };
  EXPECT_EQ(copies(), 10);
  // One removal more than the 10 copies there are: the last finds nothing and must leave the 45 of
  // the other hero alone.
  for (int i = 0; i < 11; ++i) pool.RemoveCharacter(dear->id);
  EXPECT_EQ(pool.GetAvaliableHeroesIDs().size(), 45u);
  // A hero brings back one copy more than it has stars, so 1, 2 and 3 copies arrive and the totals
  // are 1, 3 and 6.
  for (const auto& [star, total] : {std::pair{0, 1}, {1, 3}, {2, 6}}) {
    pool.ReturnCharacter(dear, star);
    EXPECT_EQ(copies(), total);
  }
}

TEST_F(MatchRules, EveryRoundHasEnemiesAndTheCreepsPayWhatThePreviewPromises) {
  // Goes well past the last round of a single-player match, so later rounds need a level too.
  for (int round = 0; round <= 2 * soloRoundCount; ++round) {
    SCOPED_TRACE(round);
    ASSERT_NE(LevelOfRound(round), nullptr);
    EXPECT_FALSE(LevelOfRound(round)->enemiesLevelPack.empty());
    // The first three rounds are creep waves that pay nothing; from round 3 on, a wave is one
    // exactly when it pays.
    EXPECT_EQ(IsCreepWave(round), round < 3 || CalculateMonsterKill(round) > 0);

    int bounty = 0;
    std::set<std::pair<int, int>> cells;
    for (const UnitPtr& creep : CreepsOfRound(round)) {
      bounty += CalculateBounty(creep->id, round);
      // The insertion fails when two creeps of a round share a cell.
      EXPECT_TRUE(cells.emplace(creep->coordPos.x, creep->coordPos.y).second);
    }
    EXPECT_EQ(bounty, CalculateMonsterKill(round));
  }
}

TEST_F(MatchRules, EnemyHeroesGetDearerWithTheRounds) {
  // The climb starts over: round 8 reaches cost 4, round 14 is back at 1, and round 30 reaches 5.
  for (const auto& [round, dearest] : {std::pair{7, 3}, {8, 4}, {14, 1}, {28, 4}, {30, 5}}) {
    EXPECT_EQ(GetPackOfCharactersForEnemy(round).back()->cost, dearest) << round;
  }
}

}  // namespace
}  // namespace game
