/*
 * Sets dummy units on the battle grid through the shared fight fixture and compares the board's
 * answers with written lists of cells: nearest opponent, path, splash targets and square queries.
 * The lists are ordered, so a changed scan order fails a test just as a wrong cell does. The reach
 * test needs no board, since it asks the range rule about two cells directly.
 */
#include <gmock/gmock.h>

#include "game/battle/attack_kinds.h"
#include "support/fight_test.h"

namespace game {
namespace {

using namespace support;
using Cells = std::vector<Cell>;
using Board = FightTest;

Cells CellsOf(const UnitRefs& units) {
  Cells cells;
  for (const UnitRef& unit : units) cells.push_back(unit->coordPos);
  return cells;
}

TEST_F(Board, FindsOpponentsClockwiseFromStraightAheadAndNearestFirst) {
  const CharacterData& seeker = fight.Own(Dummy(), {3, 3});
  // The eight cells at distance 1 come first, from {3, 4} round towards greater x; then {3, 5}
  // opens the next ring and {2, 5}, almost a full turn later, ends it.
  const Cells order{{3, 4}, {4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 5}, {2, 5}, {7, 7}};
  for (const Cell cell : order) fight.Enemy(Dummy(), cell);
  // The units are all on the board from the start, so each search has to prefer one cell to those
  // left, and clearing it uncovers the next.
  for (const Cell cell : order) {
    ASSERT_EQ(fight.Board().FindNearestEnemie(seeker, 1, false)->coordPos, cell);
    fight.Board().ClearCell(cell);
  }
  EXPECT_FALSE(fight.Board().FindNearestEnemie(seeker, 1, false));
}

TEST_F(Board, LeadsMeleeUnitsBesideTheTargetAndRangedOnesOntoIt) {
  CharacterData& walker = fight.Own(Dummy(), {3, 1});
  const CharacterData& target = fight.Enemy(Dummy(), {3, 4});
  const auto path = [&] { return fight.Board().GetPathToEnemie(walker, target); };
  EXPECT_EQ(path(), (Cells{{3, 2}, {3, 3}}));

  fight.Own(Dummy(), {3, 2});
  EXPECT_EQ(path(), (Cells{{2, 2}, {3, 3}})) << "of two equal ways, the one to the left";
  fight.Board().SetCellStatus({3, 2}, CellState::Fallen);
  EXPECT_EQ(path(), (Cells{{3, 2}, {3, 3}})) << "over the fallen";

  // These are the four orthogonal neighbours of the target at {3, 4}. With all of them taken a
  // melee unit has no cell to strike from.
  for (const Cell cell : Cells{{3, 3}, {2, 4}, {4, 4}, {3, 5}}) fight.Own(Dummy(), cell);
  EXPECT_TRUE(path().empty());
  EXPECT_FALSE(fight.Board().FindNearestEnemie(walker, 1, true));
  walker.rangeType = Range::RANGE2;
  // This path ends on the target's own cell, unlike the melee ones. Its last step passes between
  // the units on {2, 4} and {3, 3}.
  EXPECT_EQ(path(), (Cells{{3, 2}, {2, 3}, {3, 4}})) << "diagonally between two units";
}

TEST_F(Board, SplashesBesideAndBehindTheTarget) {
  for (int x = 0; x < 6; ++x) {
    for (int y = 1; y < 7; ++y) fight.Enemy(Dummy(), {x, y});
  }
  const std::pair<Cell, Cells> cases[] = {
      {{2, 3}, {{3, 2}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}},
      {{3, 6}, {{2, 2}, {2, 3}, {3, 2}, {4, 2}, {4, 3}}},
      {{2, 2}, {{3, 4}, {3, 5}, {4, 3}, {4, 4}, {5, 3}}},
  };
  // The attacker is never placed on the board, so writing coordPos is enough to change the side it
  // strikes from.
  const UnitPtr attacker = Dummy();
  attacker->target = fight.Board().GetCellCharacter({3, 3});
  for (const auto& [from, splashed] : cases) {
    attacker->coordPos = from;
    EXPECT_EQ(CellsOf(fight.Board().GetAllTargetsForSplashDamage(*attacker)), splashed);
  }
}

TEST_F(Board, AnswersSquareQueriesBySideAndInScanOrder) {
  const CharacterData& asker = fight.Own(Dummy(), {0, 1});
  fight.Own(Dummy(), {1, 0});
  for (const Cell cell : Cells{{2, 0}, {1, 2}, {0, 2}, {3, 1}}) fight.Enemy(Dummy(), cell);
  const Gamefield& board = fight.Board();
  // {3, 1} is three columns away and drops out. The rest come by rising x, then y.
  EXPECT_EQ(CellsOf(board.GetAllOpponentsInRange(asker, 2)), (Cells{{0, 2}, {1, 2}, {2, 0}}));
  EXPECT_EQ(CellsOf(board.GetAllOpponentssInMeeleRange(asker)), (Cells{{0, 2}}));
  EXPECT_EQ(CellsOf(board.GetAllAllyesInRange(asker, 1)), (Cells{{1, 0}}));
  // Asked by cell, the query counts the unit standing on that cell; asked by unit, as above, it
  // leaves the asker out.
  EXPECT_EQ(CellsOf(board.GetAllAllyesInRangeArea(false, {0, 1}, 1)), (Cells{{0, 1}, {1, 0}}));
  // The step from the first cell to the second is repeated: (1, 1) leads on to {2, 3}, while (1,
  // -1) would lead to {2, -1}, outside the board.
  EXPECT_EQ(board.CheckIsBackCellEmpty({0, 1}, {1, 2}), Cell(2, 3));
  EXPECT_EQ(board.CheckIsBackCellEmpty({0, 1}, {1, 0}), noCell);
}

TEST(Reach, IsOrthogonalForMeleeAndASquareOtherwise) {
  // The larger of the two distances decides for ranged kinds: {5, 1} is 2 and 2 away and within
  // RANGE2, {6, 3} is 3 away and not.
  const std::tuple<Range, Cell, bool> cases[] = {
      {Range::MELEE, {3, 4}, true},  {Range::MELEE, {4, 4}, false},  {Range::MELEE, {3, 5}, false},
      {Range::RANGE2, {5, 1}, true}, {Range::RANGE2, {6, 3}, false}, {Range::RANGE4, {7, 7}, true},
  };
  for (const auto& [range, target, reaches] : cases) {
    EXPECT_EQ(RangeRuleOf(range).CheckAttackPossibility({3, 3}, target), reaches) << target.x << "," << target.y;
  }
}

}  // namespace
}  // namespace game
