/*
 * Checks how a search finds or creates a room, when bots fill it, and what it costs to leave a
 * match. Tests add peers as hosts or guests, start a search and step past the waits of 5, 10 or 20
 * seconds while they read the room and its seats. The room's C0 and C1 hold the rating window,
 * while in a party room C0 lists account ids. The later tests leave, drop out or cut the link,
 * then compare the rating and the room that was stored for a return.
 */
#include "game/online/online_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using LinkState = net::FaultyLink::State;

class Matchmaking : public OnlineTest {
 protected:
  // Waits until the account shows the new rating, since a search begun earlier could still use the
  // old one.
  void SetRating(int rating) {
    Account().SetSoloRankedRating(rating);
    Await([=] { return Account().SoloRankedRating() == rating; });
  }

  // Needs a current room with both properties; at() throws if one is absent.
  static std::string Window() { return Room()->properties.at("C0") + " to " + Room()->properties.at("C1"); }
};

TEST_F(Matchmaking, AHighRatingWaitsTwentySecondsWhileItsWindowNarrows) {
  SetRating(2000);
  Search();
  Step(0.5f);
  // Read at 0.5, 5.5, 10.5 and 15.5 s, the window reaches 200, 200, 133 and 100 to either side of
  // 2000. The last step ends at 20.5 s, just past the wait.
  for (const char* window : {"1800 to 2200", "1800 to 2200", "1867 to 2133", "1900 to 2100"}) {
    EXPECT_EQ(Window(), window);
    EXPECT_FALSE(Room()->started);
    Step(5);
  }
  EXPECT_TRUE(Room()->started);
}

TEST_F(Matchmaking, AnyOtherGetsBotsOfItsOwnRatingAfterTenSeconds) {
  Account().SetStatistic(UserStatisticType::SOLO_RANKED_GAMES_COUNT, 1);
  SetRating(1899);
  Search();
  Step(9.5f);
  EXPECT_FALSE(Room()->started);
  Step(1);
  // A tenth of 1899 is 189.9, cut to 189, which gives 1710 and 2088. The bots stay within a
  // hundredth, 18.
  EXPECT_EQ(Window(), "1710 to 2088");
  EXPECT_EQ(Own().playerRating, 1899);
  EXPECT_TRUE(Seat(7).isBot);
  EXPECT_NEAR(Seat(7).playerRating, 1899, 18);
}

TEST_F(Matchmaking, JoinsOnlyARoomOfItsKindWhoseWindowHoldsItsRating) {
  AddHost(OnlineGameType::SOLO_UNRANKED);
  // This window misses the player's 1500 by one, while the next one ends exactly on it: the upper
  // bound is inclusive.
  AddHost(ranked, {{"C0", "1501"}, {"C1", "1800"}});
  Peer& fitting = AddHost(ranked, {{"C0", "1200"}, {"C1", "1500"}});
  Search();
  EXPECT_EQ(Room()->name, fitting.Room()->name);
}

TEST_F(Matchmaking, TheEighthPlayerStartsTheMatchWithItsOwnRating) {
  Search();
  // Six guests and the searching player make seven, one short of a full room.
  for (int guest = 1; guest < 7; ++guest) AddGuest();
  Step(0.5f);
  EXPECT_FALSE(Room()->started);
  AddGuest();
  Step(0.5f);
  EXPECT_EQ(Seat(7).playerName, "Peer7");
  EXPECT_EQ(Seat(7).playerRating, 1600);
}

TEST_F(Matchmaking, AnEighthPlayerWhoCrossesTheBotsDoesNotStartTheMatchAgain) {
  Search();
  for (int guest = 1; guest < 7; ++guest) AddGuest();
  // The delay lets the eighth player join while the start with bots is already on its way.
  Link().SetDelay(net::Millis(1000));
  Await([] { return !Online().PlayersData().empty(); });
  // The address is kept to show that the seats are not built a second time, which equal values
  // alone would not prove.
  const NetPlayer* bot = &Seat(7);
  AddGuest();
  Await([] { return Room()->members.size() == 8; });
  EXPECT_EQ(&Seat(7), bot);
  AwaitPhase(GamePhase::SHOP, 0);
  EXPECT_TRUE(Seat(7).isBot);
  EXPECT_EQ(peers.front().seen["LOAD_SCENE"], 1);
}

TEST_F(Matchmaking, AJoinThatCrossesTheStartSearchesAgainAtNoCost) {
  Peer& host = AddHost();
  Search();
  // The host starts for one player while the join is still under way, so the newcomer has no seat
  // and has to look for another room.
  host.StartMatch(1);
  Step(1);
  EXPECT_NE(Room()->name, host.Room()->name);
  AwaitPhase(GamePhase::SHOP, 0);
  EXPECT_EQ(Account().SoloRankedRating(), 1500);
}

TEST_F(Matchmaking, CancellingFreesThePlace) {
  Peer& host = AddHost();
  ChooseMode("Button_SoloRanked");
  Step(3.5f);
  EXPECT_EQ(Text("Canvas/LobbyWaitPopup/Background/Text_TimeCount"), "00:03");
  EXPECT_EQ(host.Room()->members.size(), 2);
  Click("Canvas/LobbyWaitPopup/Background/Button_Back");
  // Outlasts the wait for bots, so a search that lived on would have started a match.
  Step(15);
  EXPECT_EQ(host.Room()->members.size(), 1);
  EXPECT_EQ(StoredRoom(ranked), "");
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(Matchmaking, AMasterThatNeverStartsIsLeftAfterItsWaitForBotsAndIsNotJoinedAgain) {
  Peer& host = AddPeer();
  host.Rooms().SetOwnProperties({{ratingKey, 1500}});
  // This room is created directly and its host never starts it, unlike a room whose master fills
  // it in time.
  host.Rooms().CreateRoom(LobbyName(ranked), {seatCount, 60'000, 60'000, RatingWindow(1500, 10)});
  Await([&] { return host.Room() != nullptr; });
  const std::string held = host.Room()->name;
  ChooseMode("Button_SoloRanked");
  Await([] { return Room() != nullptr; });
  EXPECT_EQ(Room()->name, held);
  Step(14.5f);
  EXPECT_EQ(Room()->name, held) << "its master would fill it with bots at 10 s, and may be 5 s late";
  Step(1);
  ASSERT_NE(Room(), nullptr);
  EXPECT_NE(Room()->name, held);
  EXPECT_TRUE(Online().IsMasterClient()) << "it searches again in a room of its own";
  EXPECT_EQ(host.Room()->members.size(), 1);
  EXPECT_TRUE(Shown("Canvas/LobbyWaitPopup")) << "the search goes on";
  EXPECT_EQ(Text("Canvas/LobbyWaitPopup/Background/Text_TimeCount"), "00:15") << "and so does the time waited";
  EXPECT_EQ(StoredRoom(ranked), Room()->name);

  Click("Canvas/LobbyWaitPopup/Background/Button_Back");
  Step(1);
  Search();
  EXPECT_NE(Room()->name, held) << "nor is it joined by a later search";
  AwaitPhase(GamePhase::SHOP, 0);
}

TEST_F(Matchmaking, AnHonestMasterHasAllOfItsWait) {
  Peer& host = AddPeer();
  host.Rooms().SetOwnProperties({{ratingKey, 2000}});
  // The window takes in any likely rating, so the search joins this master, whose own rating of
  // 2000 earns it the longer wait.
  host.Rooms().CreateRoom(LobbyName(ranked), {seatCount, 60'000, 60'000, {{"C0", "0"}, {"C1", "9999"}}});
  Await([&] { return host.Room() != nullptr; });
  Search();
  // A master of 2000 waits 20 s for people, and its start may take its time to arrive.
  Step(24.5f);
  EXPECT_EQ(Room()->name, host.Room()->name);
  host.StartMatch(2);
  AwaitPhase(GamePhase::NONE, 0);
  Await([] { return Online().MyIndex() == 1; });
  // Once the match has started, the limit on waiting for the master must no longer make the player
  // leave.
  Step(10);
  EXPECT_EQ(Room()->name, host.Room()->name);
}

TEST_F(Matchmaking, APartyRoomIsForItsCreatorsConfirmedFriends) {
  constexpr auto party = OnlineGameType::PARTY_UNRANKED;
  AddHost(party, {{"C0", "somebody╚"}});
  Peer& pal = AddPeer();
  Peer& asking = AddPeer();
  // Both peers ask, but only one is confirmed below, so only that one's id may appear in the room.
  // Each id is closed by the separator.
  for (Peer* peer : {&pal, &asking}) peer->client.Backend().RequestFriend(Account().AccountId(), {});
  Step(0.5f);
  Account().ConfirmFriendRequest(pal.client.Backend().AccountId(), {}, {});
  Step(0.5f);
  Search(party);
  EXPECT_EQ(Room()->properties.at("C0"), pal.client.Backend().AccountId() + "╚");

  Online().LeaveGame(false);
  Peer& host = AddHost(party, {{"C0", "somebody╚" + Account().AccountId() + "╚"}});
  Search(party);
  EXPECT_EQ(Room()->name, host.Room()->name);
}

TEST_F(Matchmaking, ABotRoomIsTheOwnAndFillsAfterFiveSeconds) {
  // Another player's bot room is open, but the search must not join it: the second seat goes to a
  // bot.
  AddHost(OnlineGameType::BOTS, {});
  Search(OnlineGameType::BOTS);
  Step(4.5f);
  EXPECT_FALSE(Room()->started);
  Step(1);
  EXPECT_TRUE(Seat(1).isBot);
  EXPECT_EQ(Seat(1).playerRating, 0);
}

TEST_F(Matchmaking, ASearchOutlastsADisconnect) {
  ChooseMode("Button_SoloRanked");
  Step(2);
  const std::string room = Room()->name;
  DropOut();
  AwaitPhase(GamePhase::SHOP, 0);
  EXPECT_EQ(Room()->name, room);
}

using Leaving = OnlineTest;

TEST_F(Leaving, ByChoiceCostsTheLastPlaceAgainstTheRoomsAverage) {
  PlayWithBots();
  // Higher rated opponents make the last place cheaper: 60 points against 1660, compared with 81
  // against equals.
  for (int seat = 1; seat < seatCount; ++seat) Seat(seat).playerRating = 1660;
  Click(shop + "Button_Close");
  Click("Canvas/GamePage/Button_Home");
  Step(0.5f);
  Click("Canvas/AreYouSure_Popup/Button_Yes");
  AwaitMenu();
  EXPECT_EQ(Account().SoloRankedRating(), 1500 - 60);
  EXPECT_EQ(StoredRoom(ranked), "");
}

TEST_F(Leaving, ARoomThatIsGoneCostsRatingAndTheSearchGoesOn) {
  // The ranked kind comes last because its notice is read after the loop. Party games have no
  // rating, so 0 is expected there.
  for (const auto kind : {OnlineGameType::PARTY_UNRANKED, OnlineGameType::SOLO_UNRANKED, ranked}) {
    StoreRoom(kind, "gone");
    Search(kind);
    Step(1);
    EXPECT_EQ(OwnRating(kind), IsRated(kind) ? 1419 : 0);
    EXPECT_EQ(Shown(notice), kind == ranked);
    Online().LeaveGame(false);
  }
  EXPECT_THAT(Text(notice + "Text_Name"), HasSubstr("(1500  => 1419)"));
  EXPECT_THAT(Lint(), testing::IsEmpty());
}

TEST_F(Leaving, AFailedRejoinInAMatchTakesThePenaltyAndGoesToTheMenu) {
  PlayWithBots();
  Link().SetState(LinkState::Cut);
  Step(1);
  // Two minutes without the link are too long for the seat to be kept, so the rejoin fails and
  // counts as leaving.
  Skip(120);
  Step(1);
  Link().SetState(LinkState::Working);
  Until(notice);
  AwaitAnswers();
  EXPECT_EQ(Text(notice + "Text_NameComplete"), "Rating Penalty");
  EXPECT_EQ(Account().SoloRankedRating(), 1419);
  EXPECT_EQ(Room(), nullptr);
}

TEST_F(Leaving, AMinuteWithoutTheServerLeadsToTheMenuAndKeepsTheRoom) {
  PlayWithPeer();
  Link().SetState(LinkState::Cut);
  Step(59);
  EXPECT_EQ(SceneName(), "Gameplay");
  // From here the link is silent and no longer cut, and the notice must come in time all the same.
  Link().SetState(LinkState::Silent);
  Until(notice, 5);
  EXPECT_EQ(Text(notice + "Text_NameComplete"), "Connection lost");

  Link().SetState(LinkState::Working);
  Await([] { return Online().IsConnected(); });
  Search();
  Await([] { return Match().IsGameStarted(); });
  // The peer in seat 1 shows that the search led back to the same match, and the rating is
  // untouched.
  EXPECT_EQ(Seat(1).playerName, "Peer1");
  EXPECT_EQ(Account().SoloRankedRating(), 1500);
}

TEST_F(Leaving, ARejoinDuringLoadingStillReachesTheFirstShop) {
  Search();
  Until("Canvas/LoadingPage");
  DropOut();
  AwaitPhase(GamePhase::SHOP, 0);
  EXPECT_TRUE(Shown(shop));
}

}  // namespace
}  // namespace game
