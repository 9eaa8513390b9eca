/*
 * Runs matches with scripted players and checks the state they leave behind: one plays until level
 * 20 or elimination, the other until it is out.
 */
#include "support/scripted_player.h"

#include "game/match/match_test.h"

namespace game {
namespace {

using ScriptedPlayers = MatchTest;

TEST_F(ScriptedPlayers, ThePlannerSavesCombinesAndFillsItsBoard) {
  support::Planner player;
  while (player.IsInMatch() && Own().currentLvl < 20) player.PlayRound(*this, support::Planner::Pauses::Skipped);

  // The loop also ends when the player is knocked out, which this rules out.
  ASSERT_TRUE(player.IsInMatch());
  EXPECT_GE(Own().gold, 20);
  EXPECT_GE(Own().playerBoardCharacters.size(), 7);
  EXPECT_TRUE(std::ranges::any_of(Own().playerBoardCharacters, [](const UnitPtr& hero) { return hero->level > 0; }));
}

TEST_F(ScriptedPlayers, TheRandomBuyerPlaysUntilItIsOut) {
  support::RandomBuyer player;
  while (player.IsInMatch()) player.PlayRound(*this);

  EXPECT_EQ(Own().playerHealth, 0);
  EXPECT_TRUE(Shown("Canvas/ResultPopup/Background/Image_Lose"));
}

}  // namespace
}  // namespace game
