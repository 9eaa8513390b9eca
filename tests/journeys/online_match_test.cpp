/*
 * Plays one ranked match through the interface and follows the rating it yields. The loop
 * alternates shop and fight until the result popup shows. The standings row then gives the old
 * rating and the change, and their sum must appear in the menu and on the leaderboard's first row
 * after a restart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

using OnlineJourney = support::GameTest;

TEST_F(OnlineJourney, OnePlayerAndSevenBotsGoFromTheMenuToANewRating) {
  const std::string shop = "Canvas/ShopPopup";
  const std::string result = "Canvas/ResultPopup";
  const std::string standings = "Canvas/OnlineLeaderboardPopup/Panel_GameOver/";
  StartAsPlayer("Aldric");
  ChooseMode("Button_SoloRanked");

  // Has no round limit: it ends when the result shows, or when neither popup comes within the
  // wait.
  for (int round = 0;; ++round) {
    ASSERT_TRUE(RunUntil([&] { return Shown(shop) || Shown(result); }, 120)) << round;
    Step(1);
    if (Shown(result)) break;
    EXPECT_EQ(Text("Canvas/GamePage/SafeArea_Panel/Panel_TopCenter/Text_RoundValue"),
              fmt::format("ROUND {}", round + 1));
    if (round < 3) Click(shop + "/HorizontalLayoutGroup_CharactersCard/#0");
    Click(shop + "/Button_Close");
    Click("Canvas/GamePage/Image_Ready");
    // Watches a bot shop.
    Click(fmt::format("Canvas/GamePage/HeroesPanel/VerticalLayoutGroup_PlayersPanel/Seat{}", 1 + round % 7));
  }
  Click(result + "/Background/OkButton");
  Step(1);
  EXPECT_THAT(Lint(), testing::IsEmpty());

  // Stays empty if no row bears the player's name, and the assertion then stops the test before
  // the text is parsed.
  std::string rating;
  for (int place = 1; place <= 8; ++place) {
    const std::string row = fmt::format("{}ScrollRect_Players/VerticalLayoutGroup_Players/#{}/", standings, place);
    if (Text(row + "Text_Name") == "Aldric") rating = Text(row + "Text_Rating");
  }
  ASSERT_THAT(rating, testing::StartsWith("1500-"));
  // Skipping four characters keeps the sign: "1500-25" leaves "-25", which gives 1475.
  const std::string newRating = std::to_string(1500 + std::stoi(rating.substr(4)));
  Click(standings + "Button_Close");
  AwaitMenu();

  Restart();
  AwaitMenu();
  EXPECT_EQ(Text("Canvas/MenuPage/SafeArea_Panel/Text_RankedRating"), newRating);
  Click("Canvas/MenuPage/Button_Leaderboard");
  const std::string first = "Canvas/MenuLeaderboardPopup/Panel_Back/ScrollRect_Players/VerticalLayoutGroup_Players/#1/";
  Until(first);
  EXPECT_EQ(Text(first + "Text_Name"), "Aldric");
  EXPECT_EQ(Text(first + "Text_Rating"), newRating);
}

}  // namespace
