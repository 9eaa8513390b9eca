/*
 * Wins an online match against bots and compares the standings that follow with what the account
 * has booked. Each test runs Win, directly or through WinAndLoseTheUpload, and then OpenStandings,
 * whose click on OK needs the result popup that Win waits for. SetEarnedToday has to come before
 * the match, because the day's count limits what the win pays. The last two tests cut the link
 * between the two steps to see what becomes of an upload that fails.
 */
#include <fmt/format.h>

#include "game/match/heroes.h"
#include "game/online/online_test.h"

namespace game {
namespace {

class Standings : public OnlineTest {
 protected:
  static inline const std::string popup = "Canvas/OnlineLeaderboardPopup/";

  static std::string Row(int place) {
    return fmt::format("{}Panel_GameOver/ScrollRect_Players/VerticalLayoutGroup_Players/#{}/", popup, place);
  }

  /// As the master, strikes every bot out in the first round, and runs until the result is up.
  void Win(OnlineGameType kind = ranked) {
    PlayWithBots(kind);
    for (int seat = 1; seat < seatCount; ++seat) Seat(seat).playerHealth = 0;
    Own().playerBoardCharacters = {NewHero(guard, 1, {0, 0}), NewHero(guard, 0, {1, 0})};
    Match().ReadyToFightOnline(/*isByTiming=*/true);
    Until("Canvas/ResultPopup", 120);
  }

  void WinAndLoseTheUpload() {
    // The delay has to be set before the match: the upload is then still on its way when the
    // result shows, and the cut below loses it.
    Link().SetDelay(slow);
    Win();
    Link().SetState(net::FaultyLink::State::Cut);
  }

  void OpenStandings() {
    Step(0.5f);
    Click("Canvas/ResultPopup/Background/OkButton");
    Step(0.5f);
  }

  void SetEarnedToday(int crowns) {
    Account().SetMaxDailyCrownsEarnedCount(crowns);
    Step(0.5f);
  }
};

TEST_F(Standings, AWinIsShownAndBookedWithinTheDaysCap) {
  // First place is worth 3 crowns, as the failed upload's test shows, but 14 of the day's 15 are
  // used, so the award is 1. The second row's award is not cut by this account's count.
  SetEarnedToday(14);
  Win();
  EXPECT_EQ(Text("Canvas/ResultPopup/Background/ResultText"), "WIN");
  OpenStandings();
  EXPECT_EQ(Text(Row(1) + "Text_Name"), "Tester");
  EXPECT_EQ(Text(Row(1) + "Text_Rating"), fmt::format("1500+{}", Account().SoloRankedRating() - 1500));
  EXPECT_NEAR(Account().SoloRankedRating(), 1580, 2);
  EXPECT_THAT(Text(Row(1) + "Text_Income"), testing::StartsWith("4/"));
  EXPECT_EQ(Text(Row(1) + "Text_Award"), "1");
  EXPECT_EQ(Text(Row(2) + "Text_Award"), "2");
  EXPECT_EQ(Account().Crowns(), 1);
  EXPECT_EQ(Account().MaxDailyCrownsEarnedCount(), 15);
  EXPECT_EQ(Account().SoloRankedWinsCount(), 1);

  EXPECT_FALSE(Shown(Row(1) + "Button_Report"));
  Click(Row(2) + "Button_Report");
  Step(0.5f);
  Click(popup + "Panel_Report/Button_Report");
  EXPECT_FALSE(Shown(Row(2) + "Button_Report"));

  Click(popup + "Panel_GameOver/Button_Close");
  Until("Canvas/YouBoughtPopup");
}

TEST_F(Standings, AtTheCapPayNothingAndUnrankedShowNoRating) {
  // Nothing is left of the 15, so the award gives way to a text, while the rating still climbs
  // above 1500.
  SetEarnedToday(15);
  Win(OnlineGameType::SOLO_UNRANKED);
  OpenStandings();
  EXPECT_EQ(Text(Row(1) + "Text_Award"), "YOU GET MAX IN DAY");
  EXPECT_EQ(Text(Row(1) + "Text_Rating"), "");
  EXPECT_THAT(Lint(), testing::IsEmpty());
  EXPECT_EQ(Account().Crowns(), 0);
  EXPECT_GT(Account().SoloUnrankedRating(), 1500);
}

TEST_F(Standings, OfABotMatchBookNothing) {
  const net::Statistics before = Account().UserStatistics();
  Win(OnlineGameType::BOTS);
  OpenStandings();
  EXPECT_FALSE(Shown(Row(2) + "Text_Award"));
  EXPECT_FALSE(Shown(Row(2) + "Button_Report"));
  EXPECT_EQ(Account().UserStatistics(), before);
  EXPECT_EQ(Account().Crowns(), 0);
}

TEST_F(Standings, AFailedUploadIsRepeatedAfterTheyAreClosedAndCountsOnce) {
  WinAndLoseTheUpload();
  OpenStandings();
  Click(popup + "Panel_GameOver/Button_Close");
  Step(10);
  EXPECT_EQ(Account().Crowns(), 0);
  Link().SetState(net::FaultyLink::State::Working);
  Step(30);
  EXPECT_EQ(Account().SoloRankedGamesCount(), 1);
  EXPECT_EQ(Account().Crowns(), 3);
}

TEST_F(Standings, AnUploadThatNeverSucceedsIsReportedInTheMenu) {
  WinAndLoseTheUpload();
  OpenStandings();
  // Long enough for the upload to be given up, unlike the 10 seconds above: the link works again
  // afterwards, yet no crowns follow.
  Step(35);
  Link().SetState(net::FaultyLink::State::Working);
  Click(popup + "Panel_GameOver/Button_Close");
  Until(notice);
  EXPECT_EQ(Text(notice + "Text_NameComplete"), "Match not recorded");
  Step(30);
  EXPECT_EQ(Account().Crowns(), 0);
}

}  // namespace
}  // namespace game
