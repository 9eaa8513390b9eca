// What comes between a player and the end of a match: pauses, outages, a master that goes and a peer that means harm.
#include <fmt/format.h>

#include "engine/ui/image.h"
#include "game/match/heroes.h"
#include "game/online/online_test.h"
#include "game/services/i_ad_manager.h"

namespace game {
namespace {

using LinkState = net::FaultyLink::State;

// Adds to the online fixture the way to the leave dialog and a rating read afresh from the server.
class Interruptions : public OnlineTest {
 protected:
  static inline const std::string dialog = "Canvas/AreYouSure_Popup/";

  // Closes the shop first if it is open, to get at the home button, so it works at any point of
  // the shop phase.
  void OpenLeaveDialog() {
    Step(1);
    if (Shown(shop)) Click(shop + "Button_Close");
    Click("Canvas/GamePage/Button_Home");
    Step(0.5f);
  }

  /// The rating as the server has it.
  int StoredRating() {
    // Loads the account again, so that a change made only on this side would be overwritten. It
    // needs a working link, and the step gives the answer time to arrive.
    Account().GetAllInfo({}, {});
    Step(1);
    return Account().SoloRankedRating();
  }
};

TEST_F(Interruptions, APauseDropsOutOfTheMatchAndTheResumeRejoinsIt) {
  Peer& peer = PlayWithPeer();
  for (const bool isAdvert : {false, true}) {
    MM::AdManager().IsADOpened = isAdvert;
    World::Current().onPause(true);
    Step(3);
    EXPECT_FALSE(Online().IsConnected());
    // The member is inactive but still listed, so the seat is kept for the rejoin.
    EXPECT_FALSE(peer.Room()->members[0].active);

    std::string cause;
    Online().Connect({}, [&cause](const std::string& name) { cause = name; });
    World::Current().onPause(false);
    // No step lies between the resume and this check, so the cause has to be reported before
    // onPause returns.
    EXPECT_EQ(cause, isAdvert ? "ADWATCH" : "None");
    Await([] { return Room() && Match().IsGameStarted(); }, 5);
    EXPECT_FALSE(MM::AdManager().IsADOpened);
    EXPECT_EQ(Match().GetCurrentPhase(), GamePhase::SHOP);
    EXPECT_TRUE(peer.Room()->members[0].active);
  }
  // Two drops and rejoins have cost no rating.
  EXPECT_EQ(StoredRating(), 1500);
}

TEST_F(Interruptions, TheLoadingPageShowsAllEightPlayers) {
  Search();
  const std::string page = "Canvas/LoadingPage/";
  Until(page + "Panel_Online");
  Step(1);
  EXPECT_FALSE(Shown(page + "Panel_Solo"));
  EXPECT_THAT(Lint(), testing::IsEmpty());
  for (int seat = 0; seat < seatCount; ++seat) {
    const std::string panel = fmt::format("{}Panel_Online/Panel_Player{}/", page, seat);
    EXPECT_EQ(Text(panel + "Text_Name"), Seat(seat).playerName);
    EXPECT_EQ(ObjectAt(panel)->Get<engine::ui::Image>("Image_PlayerAvatar/Image")->FillAmount(), 0);
  }
}

TEST_F(Interruptions, OnlyARankedMatchWarnsOfLeavingAndNoPlaysOn) {
  for (const auto kind : {OnlineGameType::SOLO_UNRANKED, ranked}) {
    PlayWithBots(kind);
    OpenLeaveDialog();
    EXPECT_EQ(Shown(dialog + "Image_Back/Panel/Text_Label"), kind == ranked);
    Click(dialog + "Button_No");
    EXPECT_TRUE(Room() && Match().IsGameStarted());
    OpenLeaveDialog();
    Click(dialog + "Button_Yes");
    AwaitMenu();
    // Both kinds lose rating, although only the ranked one warns. The bots are rated near 1500 and
    // not exactly at it, which shifts the loss of about 81 slightly, hence the tolerance.
    EXPECT_NEAR(OwnRating(kind), 1419, 2);
    EXPECT_FALSE(Shown(notice));
  }
}

TEST_F(Interruptions, LeavingWithoutAConnectionStillCostsRating) {
  PlayWithBots();
  Link().SetState(LinkState::Cut);
  OpenLeaveDialog();
  Click(dialog + "Button_Yes");
  Step(1);
  Link().SetState(LinkState::Working);
  // The loss could not be sent when the player left, so it has to be kept and delivered once the
  // link is back.
  Step(10);
  EXPECT_NEAR(StoredRating(), 1419, 2);
}

TEST_F(Interruptions, TheMatchAfterAPenaltyIsCountedFromTheLoweredRating) {
  Account().SetStatistic(UserStatisticType::SOLO_RANKED_GAMES_COUNT, 1);
  Step(0.5f);
  // A stored room that no longer exists is taken for a match left behind, and brings the penalty
  // from 1500 to 1419. With the slow link, the new match must not pick up the old rating.
  StoreRoom(ranked, "gone");
  Link().SetDelay(slow);
  PlayWithBots();
  EXPECT_EQ(Own().playerRating, 1419);
}

TEST_F(Interruptions, ASearchLoadsTheAccountThatTheMenuCouldNot) {
  Account().UpdateUserStatistic(
      {{UserStatisticType::SOLO_RANKED_RATING, 1700}, {UserStatisticType::SOLO_RANKED_GAMES_COUNT, 9}}, {}, {});
  Step(0.5f);
  Restart("StartLoading");
  Await([] { return Account().IsLogged(); });
  // Cut after the login but before the account's data has arrived, so the player is logged in
  // without a loaded account. The search has to load it, or the seat would not show 1700.
  Link().SetState(LinkState::Cut);
  Until("Canvas/ConfirmPopup");
  ASSERT_FALSE(Account().PlayerInfo());
  Link().SetState(LinkState::Working);
  PlayWithBots();
  EXPECT_EQ(Own().playerRating, 1700);
}

TEST_F(Interruptions, ANewMasterConfirmsTheRerollThatTheOldOneOwed) {
  Peer& host = AddHost();
  Search();
  host.StartMatch(2);
  Until("Canvas/GamePage");
  net::Properties values{{"PHASE", "SHOP"}, {"PHASE_END", DeadlineText(host.Rooms().ServerTimestamp(), 15)}};
  for (NetPlayer& record : GetPlayersCach(host.Properties())) {
    record.gold = 7;
    values.insert(RecordEntry(record));
  }
  host.Write(RoomUpdateType::CHANGE_PHASE, values);
  Step(1);
  Click(shop + "Button_Reload");
  Step(1);
  // The host does not answer the reroll, so the emptied grid stays empty.
  ASSERT_EQ(Own().charactersToBuy, emptyShopGrid);
  host.Rooms().Disconnect();
  Step(1);
  EXPECT_NE(Own().charactersToBuy, emptyShopGrid);
  // The new master fills the grid after the host has gone, and the reroll is paid for once: 7 - 2
  // = 5.
  EXPECT_EQ(Own().gold, 5);
}

TEST_F(Interruptions, ALeaverWhoIsBackDoesNotCutItsOwnBattleShort) {
  Peer& peer = PlayWithPeer();
  NetPlayer record = peer.Record(1);
  record.playerBoardCharacters = {NewHero(guard, 0, {0, 0})};
  record.isReady = true;
  peer.Write(RoomUpdateType::PLAYER_READY, {RecordEntry(record)});
  // All other boards are empty, and lose at once.
  MM::AIManager().StopTimers();
  Match().ReadyToFightOnline(/*isByTiming=*/true);
  AwaitPhase(GamePhase::WAIT_BATTLE, 0);
  record = peer.Record(1);
  record.isInFight = false;
  record.isReady = true;
  // Seat 1 is named as a leaver and then reports its battle after all. A sum of 0 below would mean
  // that the battle was dropped, 2 that it was counted twice.
  peer.Write(RoomUpdateType::UPDATE_LEAVERS, {{"LEAVERS", "[1]"}});
  peer.Write(RoomUpdateType::PLAYER_READY, {RecordEntry(record)});
  AwaitPhase(GamePhase::SHOP, 1);
  EXPECT_EQ(Seat(1).winCount + Seat(1).loseCount, 1);
}

TEST_F(Interruptions, APeerCannotMakeTheNextPhaseUnsoundOrTooLarge) {
  Peer& peer = PlayWithPeer();
  const std::function<void(NetPlayer&)> tricks[]{
      [](NetPlayer& record) { record.earnedGold = 1'000'000; },
      [](NetPlayer& record) { record.winCount = record.loseCount = 100'000; },
      [](NetPlayer& record) {
        // Pads the record to just under 32 KB, taking two characters for each zero and its comma.
        // A record of 768 characters gets (32768 - 768) / 2 - 1 = 15999 entries.
        record.fightedOpponents.resize((32 * 1024 - RecordEntry(record).second.size()) / 2 - 1);
      },
      [&peer](NetPlayer& record) {
        // Thousands of sales in one phase, all of which the master has to digest before the next
        // one.
        for (int sale = 0; sale < 4000; ++sale) peer.Act("PLAYER_SELL", record, fmt::format("[{},2]", guard));
      },
  };
  // Every trick uses up one wave, and the shop of the following wave must still open; a phase that
  // failed to go out would stop the test there.
  for (int wave = 0; const auto& trick : tricks) {
    NetPlayer record = peer.Record(1);
    trick(record);
    peer.Act("PLAYER_BUY", record);
    AwaitPhase(GamePhase::SHOP, ++wave);
    Step(0.1f);
  }
}

}  // namespace
}  // namespace game
