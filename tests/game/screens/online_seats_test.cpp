/*
 * Plays an online match against bots and checks what its page shows of the eight seats: their
 * order, notices, marks and captions. Each test begins in the first shop with the popup closed and
 * the bots' timers stopped, so that the seats hold what the test writes. The tests change the
 * shared player data through Seat, then call the page's own refresh method, and only then read
 * labels, visibility or colours back from the screen.
 */
#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

#include "game/online/i_ai_manager.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match_screens_test.h"

namespace game {
namespace {

/// The online match's page, in its first shop, with bots that stand still. The own seat is 0.
class OnlineSeats : public MatchScreensTest {
 protected:
  static inline const std::string list = page + "HeroesPanel/VerticalLayoutGroup_PlayersPanel/";

  void SetUp() override {
    StartAsPlayer();
    MM::OnlineManager().EnterLobby(OnlineGameType::BOTS);
    Until("Canvas/ShopPopup");
    Click("Canvas/ShopPopup/Button_Close");
    MM::AIManager().StopTimers();
    // The tag is part of the name on purpose: the list has to give it back character for
    // character.
    for (int seat = 0; seat < seatCount; ++seat) Seat(seat).playerName = fmt::format("<b>{}", seat);
    Page().UpdateOnlineHeroesPanel(-1);
  }

  static NetPlayer& Seat(int seat) { return *MM::OnlineManager().PlayersData()[seat]; }
};

// Seats 6, 4, 3, 1 and 0 still have equal health and so stand from the highest number down. Then
// come 5 and 2 with 40 each, by the same rule, and seat 7 with 0 is last.
TEST_F(OnlineSeats, StandByHealthAndAmongEqualsTheHigherSeatFirst) {
  Seat(2).playerHealth = Seat(5).playerHealth = 40;
  Seat(7).playerHealth = 0;
  Page().UpdateOnlineHeroesPanel(-1);
  std::string names;
  for (int row = 0; row < seatCount; ++row) names += Text(fmt::format("{}#{}/Text_Name", list, row));
  EXPECT_EQ(names, "<b>6<b>4<b>3<b>1<b>0<b>5<b>2<b>7");
}

// Both notices go to seat 3 at once, so the second has to wait. At 1.9 seconds the first still
// stands, at 2.9 the second has replaced it, and at 4.9 the box is gone. The second notice carries
// a 1, which lights Star1 and leaves Star2 dark.
TEST_F(OnlineSeats, PlayTheirNoticesOneAfterTheOther) {
  const std::string box = list + "Seat3/Text_Notify/";
  Page().AddNotifyText(FightNotice{"Ann", RoundResult::DRAW, "Bob", 2, 3}, 3);
  Page().AddNotifyText(LevelUpNotice{"Honor Guard", 1}, 3);
  Step(1.9f);
  EXPECT_EQ(Text(box + "Text_Notify_Player"), "Ann(2)");
  EXPECT_EQ(Text(box + "Text_Notify_Enemy"), "Bob(3)");
  Step(1);
  EXPECT_EQ(Text(box + "Text_Notify_Player"), "Honor Guard");
  EXPECT_TRUE(Shown(box + "StarsImages/Star1"));
  EXPECT_FALSE(Shown(box + "StarsImages/Star2"));
  Step(2);
  EXPECT_FALSE(Shown(box));
}

TEST_F(OnlineSeats, WatchingAnotherShowsItsHandButBuysForTheOwnSeat) {
  Seat(0).gold = 4;
  // The watched seat is at the top level while the own one is not, so a purchase that looked at
  // the wrong seat would show in the level and gold checked at the end.
  Seat(4).playerLvl = maxPlayerLevel;
  Seat(4).AddCharacterToHand(NewHero(guard), 2);
  Match().ChangeCameraPosition(4);
  Page().SetExp();
  // A watched hand can be looked at but not rearranged: after the drag, place 2 must still open
  // the Honor Guard, and without a button to sell it.
  Drag(Card(2), Card(3));
  Click(Card(2));
  EXPECT_EQ(Text(heroPanel + "Text_Name"), "Honor Guard");
  EXPECT_FALSE(Shown(heroPanel + "Buttom_Sell"));

  Click(playerPanel + "Button_Buy");
  EXPECT_EQ(Seat(0).playerLvl, 3);
  EXPECT_EQ(Seat(0).gold, 0);
}

TEST_F(OnlineSeats, NameTheOwnOpponentInCapitalsAndKeepTheCaptionUntilThePairingIsKnown) {
  const std::string caption = page + "SafeArea_Panel/Panel_TopCenter/Text_TypesEnemies";
  Seat(3).playerName = "Bob the 3rd";
  // The order of the rows matters, for they run on one page. Each unpaired row expects the caption
  // that the row before it left: first Bob's name, then the rats.
  const std::pair<int, std::string> rows[] = {
      {3, "BOB THE 3RD"},
      {NetPlayer::unpaired, "BOB THE 3RD"},
      {NetPlayer::creepOpponent, "CELLAR RATS"},
      {NetPlayer::unpaired, "CELLAR RATS"},
  };
  for (const auto& [opponent, shown] : rows) {
    Seat(0).opponentIndex = opponent;
    Page().SetMobType();
    EXPECT_EQ(Text(caption), shown) << "against " << opponent;
  }
}

TEST_F(OnlineSeats, MarkTheWatchedSeatAndThoseWhoFightTheOwnOutsideTheShop) {
  // The own opponent is seat 3, and seat 5 fights a copy of the own line-up.
  const auto mark = [](int seat) -> std::string {
    // A hidden mark reads as "none". A shown one reads as its colour to three decimals, so one
    // string comparison covers both cases.
    const std::string path = list + fmt::format("Seat{}/Image_Select", seat);
    if (!Shown(path)) return "none";
    const Color color = ObjectAt(path)->Get<ui::Image>()->GetColor();
    return fmt::format("{:.3f} {:.3f} {:.3f}", color.r, color.g, color.b);
  };
  const std::string white = "1.000 1.000 1.000";
  const auto pair = [] {
    Seat(0).opponentIndex = 3;
    Seat(5).opponentIndex = 0;
  };
  // In the shop the pairing must not show yet: the watched seat is plain white although it is the
  // own opponent, and seat 5 has no mark.
  pair();
  Page().SelectOnlinePanel(3);
  EXPECT_EQ(mark(3), white);
  EXPECT_EQ(mark(5), "none");

  ASSERT_TRUE(RunUntil([] { return MM::OnlineManager().GetNetPhase() == GamePhase::BATTLE; }));
  // Many frames pass before the battle begins, and the match may pair the seats itself on the way,
  // so the test's pairing is written again.
  pair();
  Page().SelectOnlinePanel(3);
  EXPECT_EQ(mark(3), "0.665 1.000 0.665");
  EXPECT_EQ(mark(5), "0.745 0.000 0.000");
  EXPECT_EQ(mark(1), "none");
  // The watched seat takes the paler shade of its colour. Moving from seat 3 to seat 5 therefore
  // darkens the green of 3 and lightens the red of 5.
  Page().SelectOnlinePanel(5);
  EXPECT_EQ(mark(3), "0.039 0.735 0.000");
  EXPECT_EQ(mark(5), "1.000 0.700 0.700");

  // A seat that is out fights no one: watching another takes its mark away.
  Seat(5).playerHealth = 0;
  Page().SelectOnlinePanel(5);
  EXPECT_EQ(mark(5), white);
  Page().SelectOnlinePanel(0);
  EXPECT_EQ(mark(5), "none");
  EXPECT_EQ(mark(0), white);

  // Only the marks of the fight go. The white one on the watched seat, here the own, stays.
  Page().HideAttackDefenceColors();
  EXPECT_EQ(mark(3), "none");
  EXPECT_EQ(mark(0), white);
}

TEST_F(OnlineSeats, AnOpenHeroPanelHidesTheWholeListOnEveryScreen) {
  Page().OpenCharacterInfoHandler(NewHero(guard));
  for (const glm::ivec2 screen : {glm::ivec2{1280, 720}, {1024, 768}, {1680, 720}}) {
    Resize(screen);
    const ui::Box panel = ObjectAt(heroPanel)->Get<ui::Rect>()->CanvasBox();
    const ui::Box seats = ObjectAt(list)->Get<ui::Rect>()->CanvasBox();
    // Half a unit on each side absorbs rounding in the layout. The three sizes have width to
    // height ratios of about 1.78, 1.33 and 2.33.
    const Vec2 slack{0.5f};
    EXPECT_TRUE(glm::all(glm::lessThanEqual(panel.min, seats.min + slack)) &&
                glm::all(glm::greaterThanEqual(panel.max, seats.max - slack)))
        << screen.x << 'x' << screen.y;
  }
}

}  // namespace
}  // namespace game
