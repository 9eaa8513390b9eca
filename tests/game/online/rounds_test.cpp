/*
 * Plays whole rounds on the built-in server and checks that the game, the room and the other
 * clients still agree when messages cross. PlayWithPeer and PlayWithBots make the game the master,
 * while LoadAsGuest puts it under a peer. Most races then take the same steps: let earlier writes
 * settle, slow the game's link, end the phase through CheckTimer(), and let a peer, whose own link
 * stays quick, write in between. Seat() and Own() read the game's copy of a record, Record() and
 * ReadRecord() the room's, and many tests compare the two.
 */
#include "game/config/config.h"
#include "game/core/game_timer.h"
#include "game/match/heroes.h"
#include "game/match/heroes_pool.h"
#include "game/online/ai.h"
#include "game/online/online_test.h"
#include "game/online/round_rules.h"
#include "game/online/shop_offers.h"

namespace game {
namespace {

using enum RoomUpdateType;

class OnlineRounds : public OnlineTest {
 protected:
  /// As the master, reports every bot and the own seat ready.
  static void AllReady() { Match().ReadyToFightOnline(/*isByTiming=*/true); }
  // The list has one entry for each copy still to be drawn, so a card given back twice, or not at
  // all, changes its size.
  static int PoolSize() { return Match().GetPool().GetAvaliableHeroesIDs().size(); }

  /// The game has seat 1 in a match of which the peer is the master.
  Peer& LoadAsGuest() {
    // The room must exist before the game searches, or the game would open one itself and be its
    // master.
    Peer& host = AddHost();
    Search();
    // Members 0 and 1, the host and the game, get the seats of those numbers, and the other six
    // seats go to bots.
    host.StartMatch(2);
    Until("Canvas/LoadingPage");
    return host;
  }
};

// A peer does nothing unasked, so as master it never opens the first shop, and the game stays in
// NONE for the whole 30 s. When the host disconnects, the game becomes the master and has to act
// on the overdue start within a second.
TEST_F(OnlineRounds, ANewMasterForcesTheCheckThatTheOldOneLetPass) {
  Peer& host = LoadAsGuest();
  Step(30);
  EXPECT_EQ(Online().GetNetPhase(), GamePhase::NONE);
  host.Rooms().Disconnect();
  Step(1);
  EXPECT_EQ(Match().GetCurrentPhase(), GamePhase::SHOP);
  EXPECT_EQ(ReadLeavers(Room()->properties), std::vector{0});
}

TEST_F(OnlineRounds, AClientThatLoadsLateTakesTheRoomsRecordsAndLeavesThemBe) {
  Peer& host = LoadAsGuest();
  net::Properties values{{"PHASE", "SHOP"}, {"PHASE_END", DeadlineText(host.Rooms().ServerTimestamp(), 15)}};
  // Gold of 7 marks the host's records. Had the game dealt itself a starting record, or written
  // its own over the room's, another amount would show.
  for (NetPlayer& record : GetPlayersCach(host.Properties())) {
    record.gold = 7;
    values.insert(RecordEntry(record));
  }
  host.Write(CHANGE_PHASE, values);
  AwaitPhase(GamePhase::SHOP, 0);
  Step(1);
  EXPECT_EQ(Own().gold, 7);
  EXPECT_EQ(host.Record(1).gold, 7);
  // The deadline lies 15 s after the host's write, and the time spent loading counts against it. A
  // timer started afresh on arrival would still show 14 s after the one-second step, outside the
  // 11 to 13 allowed.
  EXPECT_NEAR(Match().GetPhaseTime(), 12, 1);
}

TEST_F(OnlineRounds, AReportBeforeTheEchoOfAPhaseDoesNotWriteItAgain) {
  Peer& peer = PlayWithPeer();
  // After this only seat 1 is missing. The first of the three reports below completes the set, and
  // the other two reach a master whose own phase change has not come back yet.
  AllReady();
  Step(0.2f);
  Link().SetDelay(slow);
  for (int report = 0; report < 3; ++report) peer.SendReady(1);
  Step(3);
  EXPECT_EQ(Online().GetNetPhase(), GamePhase::BATTLE);
  // One is the first shop's and one the battle's. A change written again for each further report
  // would make it 4.
  EXPECT_EQ(peer.seen["CHANGE_PHASE"], 2);
}

TEST_F(OnlineRounds, ARecordThatCrossesAPhaseChangeIsNotStored) {
  Peer& peer = PlayWithPeer();
  AllReady();
  Step(0.2f);
  Link().SetDelay(slow);
  peer.SendReady(1);
  // The peer sees the battle as soon as the room has it, while the news needs 0.3 s to reach the
  // game. The assertion that follows makes sure this gap is still open; otherwise the write would
  // cross nothing.
  Await([&] { return ReadPhase(peer.Properties()) == GamePhase::BATTLE; });
  ASSERT_EQ(Online().GetNetPhase(), GamePhase::SHOP);
  Online().UpdatePlayerData(RoomProperties::PLAYER_UPDATE_CHARS, 0);
  Step(1);
  // The game's late record still says ready and not in a fight. Had the room stored it, both
  // values would be the other way round.
  EXPECT_TRUE(peer.Record(0).isInFight);
  EXPECT_FALSE(peer.Record(0).isReady);
}

TEST_F(OnlineRounds, ASaleOrRerollThatReachesTheRoomJustBeforeAForcedPhaseHolds) {
  Peer& peer = PlayWithPeer();
  // A bot that bought or rerolled would draw from the pool and spoil the count at the end.
  MM::AIManager().StopTimers();
  NetPlayer bought = peer.Record(1);
  const int heroId = bought.charactersToBuy[0][0];
  bought.charactersToBuy[0][1] = cardBought;
  bought.AddCharacterToHand(NewHero(heroId));
  peer.Act("PLAYER_BUY", bought);
  Step(0.5f);
  ASSERT_EQ(Seat(1).HandHeroes().size(), 1);

  NetPlayer sold = peer.Record(1);
  sold.playerHandCharacters = EmptyHand();
  sold.gold += 1;
  NetPlayer rerolled = sold;
  // The seat has 1 gold in the first shop, and the purchase above charges nothing. The sale adds 1
  // and the reroll takes 2, so 0 must remain; another amount would mean that one of the two was
  // lost.
  rerolled.gold -= Config::priceOfRoll;
  const int poolBefore = PoolSize();
  // The master's time-out is on its way to the room when the seat's last action overtakes it.
  Link().SetDelay(slow);
  // A timer started at 0 runs out on the next frame, and that one frame sends off the master's
  // phase change before the peer acts. The change needs 0.3 s to reach the room, so the peer's two
  // writes get there first.
  Online().CheckTimer()->Start(0);
  Step(Time::frame);
  peer.Act("PLAYER_SELL", sold, "[" + std::to_string(heroId) + ",0]");
  peer.Act("PLAYER_REROLL", rerolled);
  AwaitPhase(GamePhase::WAIT_BATTLE, 0);
  Step(1);
  // The battle would have put a hero still held on the board.
  const NetPlayer held = peer.Record(1);
  EXPECT_TRUE(held.playerBoardCharacters.empty());
  EXPECT_EQ(held.gold, rerolled.gold);
  EXPECT_TRUE(Seat(1).playerBoardCharacters.empty());
  EXPECT_EQ(Seat(1).gold, rerolled.gold);
  // The peer sends its reroll with the old cards still in the record, because the master draws the
  // new ones. A different offer shows that the reroll was answered and not merely paid for.
  EXPECT_NE(held.charactersToBuy, rerolled.charactersToBuy);
  // The sold copy and the four unsold cards are back, the five new ones out.
  EXPECT_EQ(PoolSize(), poolBefore);
}

// The own purchase and the change to the battle cross on a slow link. Whichever reaches the room first holds whole:
// a hero bought in time is on the battle's board, one bought too late is undone, and none is left in the hand.
TEST_F(OnlineRounds, AnOwnPurchaseThatCrossesTheBattlesStartIsFilledInOrUndone) {
  PlayWithBots();
  MM::AIManager().StopTimers();
  // Enough for a purchase in both passes. It is written to the room as well, so that both copies
  // of the record start alike.
  Own().gold = 20;
  Online().UpdatePlayerData(RoomProperties::PLAYER_UPDATE_GOLD, Online().MyIndex());
  Step(0.5f);
  // The first pass buys before the time-out, the second after it and one wave later. The second
  // therefore starts with the first one's hero already on the board.
  for (const bool isInTime : {true, false}) {
    const int wave = Online().GetNetWave();
    const int gold = Own().gold;
    const std::size_t onBoard = Own().playerBoardCharacters.size();
    const auto buy = [this] {
      // A fatal assertion leaves only the lambda, and the test goes on after the call.
      ASSERT_EQ(Match().GetCurrentPhase(), GamePhase::SHOP);
      Click(shop + "HorizontalLayoutGroup_CharactersCard/#0");
      ASSERT_EQ(Own().HandHeroes().size(), 1);
    };
    Link().SetDelay(slow);
    if (isInTime) buy();
    Online().CheckTimer()->Start(0);
    Step(Time::frame);
    // The phase change is still on its way out, so the game shows the shop and accepts the click,
    // although the battle will have begun in the room by the time the purchase arrives.
    if (!isInTime) buy();
    AwaitPhase(GamePhase::WAIT_BATTLE, wave);
    Step(0.5f);
    // As the game shows it, and as the room holds it for the other clients.
    for (const NetPlayer& record : {Own(), Unpacked(ReadRecord(Room()->properties, Online().MyIndex()).value())}) {
      EXPECT_TRUE(record.HandHeroes().empty()) << isInTime;
      EXPECT_EQ(record.playerBoardCharacters.size(), onBoard + (isInTime ? 1 : 0)) << isInTime;
      // Income comes with the next shop, so here gold can have dropped only through the purchase.
      // It must be lower in the first pass and not in the second.
      EXPECT_EQ(record.gold < gold, isInTime);
    }
    Link().SetDelay({});
    AwaitPhase(GamePhase::BATTLE, wave);
    Online().CheckTimer()->Start(1);
    AwaitPhase(GamePhase::SHOP, wave + 1);
    Step(0.5f);
  }
}

TEST_F(OnlineRounds, ASeatThatNeverStopsWritingHoldsUpAPhaseOnlyAWhile) {
  Peer& peer = PlayWithPeer();
  NetPlayer record = peer.Record(1);
  Link().SetDelay(slow);
  Online().CheckTimer()->Start(0);
  for (int frame = 0; frame < 300 && Online().GetNetPhase() == GamePhase::SHOP; ++frame) {
    // Gold flips between 1 and 0, so each write differs from the last. Such writes keep overtaking
    // the phase change on the slow link, and the limit of 300 frames ends the loop if the master
    // never gets through.
    record.gold = 1 - record.gold;
    peer.Act("PLAYER_UPDATE_CHARS", record);
    Step(Time::frame);
  }
  EXPECT_EQ(Online().GetNetPhase(), GamePhase::BATTLE);
}

TEST_F(OnlineRounds, ARoundsEndThatIsBuiltAgainSettlesASilentSeatOnce) {
  Peer& peer = PlayWithPeer();
  int wave = 0;
  // Waves against creeps or without an opponent settle nothing between two seats, so the loop goes
  // on until seat 1 meets a real one, and gives up at wave 8.
  do AwaitPhase(GamePhase::WAIT_BATTLE, ++wave);
  while (!IsSeat(Seat(1).opponentIndex) && wave < 8);
  const int opponent = Seat(1).opponentIndex;
  ASSERT_TRUE(IsSeat(opponent));
  const int health = peer.Record(1).playerHealth;
  // The battles are over here, and the silent seat's is settled at the time-out, which its own write overtakes.
  Step(45);
  NetPlayer record = peer.Record(1);
  record.gold += 1;
  Link().SetDelay(slow);
  Online().CheckTimer()->Start(0);
  Step(Time::frame);
  peer.Act("PLAYER_UPDATE_CHARS", record);
  AwaitPhase(GamePhase::SHOP, wave + 1);
  Step(1);
  // Settling takes health from one seat and credits the damage to the other. If the rebuilt round
  // end booked one side again, a loss of 5, say, would stand against damage of 10.
  const int lost = health - peer.Record(1).playerHealth;
  EXPECT_GT(lost, 0);
  EXPECT_EQ(Online().GetPlayerDamage(opponent), lost);
}

TEST_F(OnlineRounds, ARerollsConfirmationChangesTheOfferOnly) {
  Peer& peer = PlayWithPeer();
  MM::AIManager().StopTimers();
  const int poolBefore = PoolSize();
  // Each way takes 0.3 s: the reroll reaches the master at 0.3 s, and the answer reaches the room
  // at 0.6 s. The ready report at 0.45 s falls in between, so the confirmation lands on a newer
  // record than the one it was drawn for and must leave its ready mark alone.
  Link().SetDelay(slow);
  NetPlayer record = peer.Record(1);
  record.gold = 0;
  peer.Act("PLAYER_REROLL", record);
  // The master has drawn by now, and its answer is on the way.
  Step(0.45f);
  peer.SendReady(1);
  Step(3);
  EXPECT_NE(peer.Record(1).charactersToBuy, record.charactersToBuy);
  EXPECT_EQ(peer.Record(1).gold, 0);
  EXPECT_TRUE(peer.Record(1).isReady);
  EXPECT_EQ(PoolSize(), poolBefore);
}

TEST_F(OnlineRounds, AnOwnWriteBehindTheConfirmationDoesNotLoseTheNewOffer) {
  Peer& peer = PlayWithPeer();
  Own().gold = 5;
  const ShopGrid before = Own().charactersToBuy;
  Link().SetDelay(slow);
  Step(1);
  Click(shop + "Button_Reload");
  // The click's write needs 0.6 s to the room and back before the master answers, and the answer
  // as long again. At 0.8 s the game still shows the old cards, and the ready report follows the
  // answer into the room with those cards in its record.
  Step(0.8f);
  Match().ReadyToFightOnline(false);
  Step(3);
  EXPECT_NE(Own().charactersToBuy, before);
  EXPECT_EQ(peer.Record(0).charactersToBuy, Own().charactersToBuy);
  // 5 less the 2 that one reroll costs.
  EXPECT_EQ(peer.Record(0).gold, 3);
  EXPECT_TRUE(peer.Record(0).isReady);
}

TEST_F(OnlineRounds, UnsoldCardsReturnOnceAndALockSetAfterReadyHoldsForOneRefill) {
  PlayWithBots();
  MM::AIManager().StopTimers();
  const int poolBefore = PoolSize();
  const ShopGrid offer = Own().charactersToBuy;
  Step(1);
  AllReady();
  // The own seat is reported ready before the lock is set, so a refill that went by the ready
  // report would miss it.
  Click(shop + "Button_Lock");
  AwaitPhase(GamePhase::SHOP, 1);
  // With the timers stopped no bot buys. The unlocked seats give their cards back and draw as
  // many, and the locked one does neither.
  EXPECT_EQ(PoolSize(), poolBefore);
  EXPECT_EQ(Own().charactersToBuy, offer);
  EXPECT_FALSE(Own().isShopLocked);
}

TEST_F(OnlineRounds, TheMasterSettlesASilentSeatAtTheDeadlineAndALeaverAtOnce) {
  Peer& peer = PlayWithPeer();
  const auto secondsOfBattle = [this](int wave) {
    AwaitPhase(GamePhase::WAIT_BATTLE, wave);
    const double start = Time::Now();
    AwaitPhase(GamePhase::SHOP, wave + 1);
    return Time::Now() - start;
  };
  // The peer never reports a result, so the master waits for the deadline and then settles the
  // seat itself, at a cost in health.
  EXPECT_NEAR(secondsOfBattle(0), 51.3, 0.5);
  EXPECT_EQ(Seat(1).currentLvl, 1);
  EXPECT_LT(Seat(1).playerHealth, maxPlayerHealth);

  // Nobody waits for a seat that has left, so this wave must end well before the 51.3 s of the
  // first. The settled rounds in currentLvl still go on from 1 to 2.
  peer.Rooms().LeaveRoom();
  EXPECT_LT(secondsOfBattle(1), 40);
  EXPECT_EQ(Seat(1).currentLvl, 2);
}

TEST_F(OnlineRounds, AClientThatRejoinsDuringABattleWaitsForTheNextShop) {
  PlayWithBots();
  Step(1);
  // With an empty board the comparison after the rejoin would show nothing.
  Click(shop + "HorizontalLayoutGroup_CharactersCard/#0");
  AwaitPhase(GamePhase::BATTLE, 0);
  const std::string board = Describe(Own().playerBoardCharacters);
  DropOut();
  Await([] { return Match().IsGameStarted(); });
  EXPECT_EQ(Text("Canvas/GamePage/SafeArea_Panel/Panel_TopCenter/Text_Phase"), "WAIT RESULTS");
  EXPECT_EQ(Match().GetResult(0), RoundResult::NONE);
  AwaitPhase(GamePhase::SHOP, 1);
  Step(0.5f);
  EXPECT_EQ(Own().currentLvl, 1);
  EXPECT_EQ(Describe(Own().playerBoardCharacters), board);
  EXPECT_THAT(ReadLeavers(Room()->properties), testing::IsEmpty());
}

TEST_F(OnlineRounds, APhaseMayArriveInTheMiddleOfADragOrOfEightBattles) {
  PlayWithBots();
  AwaitPhase(GamePhase::SHOP, 1);
  Step(1);
  Click(shop + "HorizontalLayoutGroup_CharactersCard/#0");
  Click(shop + "Button_Close");
  const std::string plate = "World/ChessBoard_0/Line1/Plate3";
  Drag("Canvas/GamePage/Panel_Characters/HandHolder/#0", plate);
  // The hero is picked up again and held over another plate, so the phase change finds a drag in
  // progress. Released afterwards, it must be neither lost nor doubled.
  Press(plate);
  Move("World/ChessBoard_0/Line2/Plate5");
  Online().CheckTimer()->Start(0);
  AwaitPhase(GamePhase::WAIT_BATTLE, 1);
  Release();
  EXPECT_EQ(Own().playerBoardCharacters.size(), 1);

  for (int wave = 1; wave < 12; ++wave) {
    AwaitPhase(GamePhase::BATTLE, wave);
    // Waves 1, 2, 3 and 4 are cut after 2, 3, 4 and 1 s, and so on in turn, so the change catches
    // the battles at different points.
    Online().CheckTimer()->Start(1 + wave % 4);
    AwaitPhase(GamePhase::SHOP, wave + 1);
  }
}

TEST_F(OnlineRounds, BotsBuildTeamsAndFightOnUntilOneSeatIsLeft) {
  PlayWithBots();
  // A line-up that outlasts them all.
  const UnitList& heroes = CharacterDataHolder::Get().heroesData;
  // Ten heroes from the end of the list stand in two rows of five: i = 7 goes to cell (2, 1).
  for (int i = 0; i < 10; ++i) {
    Own().playerBoardCharacters.push_back(NewHero(heroes[heroes.size() - 1 - i]->id, maxStar, {i % 5, i / 5}));
  }
  Own().playerLvl = maxPlayerLevel;
  Online().SendReadyToFight(0);
  Until("Canvas/ResultPopup", 4000);
  EXPECT_EQ(Text("Canvas/ResultPopup/Background/ResultText"), "WIN");
  for (int seat = 1; seat < seatCount; ++seat) {
    EXPECT_GT(Seat(seat).playerLvl, 3);
    EXPECT_GT(Seat(seat).winCount, 0);
  }
}

TEST_F(OnlineRounds, ABotBuysFromTheOfferThatItsRerollBrought) {
  PlayWithBots();
  MM::AIManager().StopTimers();
  // This is the game's own record and not a copy, so the answer to the reroll shows up in it.
  const std::shared_ptr<NetPlayer> record = Online().PlayersData().at(1);
  ASSERT_TRUE(record->isBot);
  // Nothing to buy, nor gold to level: a reroll is all that is left.
  for (auto& card : record->charactersToBuy) card[1] = cardBought;
  record->gold = Config::priceOfRoll;
  AI bot(record);
  Link().SetDelay(slow);
  bot.ShoppingTime();
  // The price is paid at once, before the slow link has brought the cards.
  EXPECT_EQ(record->gold, 0);
  Await(
      [&] { return std::ranges::count(record->charactersToBuy, cardOffered, [](auto& card) { return card[1]; }) > 0; });

  record->gold = maxGold;
  bot.ShoppingTime();
  // Copied after the purchase, so it includes the bought mark, and the room must end up with
  // exactly this grid.
  const ShopGrid offer = record->charactersToBuy;
  const auto bought = std::ranges::find(offer, cardBought, [](auto& card) { return card[1]; });
  ASSERT_NE(bought, offer.end());
  EXPECT_EQ(record->HandHeroes().at(0)->id, (*bought)[0]);
  Step(1);
  EXPECT_EQ(Unpacked(ReadRecord(Room()->properties, 1).value()).charactersToBuy, offer);
}

TEST_F(OnlineRounds, TheServerRefusesWhatIsTheMastersFromAnyoneElse) {
  Peer& peer = PlayWithPeer();
  peer.Write(CHANGE_PHASE, {});
  peer.Write(LOAD_SCENE, {});
  // A seat may report itself ready, but the phase that comes along makes the whole write one for
  // the master.
  peer.Write(PLAYER_READY, {{"PHASE", "BATTLE"}});
  peer.Act("PLAYER_REROLL_CONFIRM", peer.Record(1));
  // The peer holds seat 1, while seat 0 is the game's and seat 5 a bot's.
  peer.SendReady(0);
  peer.SendReady(5);
  peer.StartMatch(2);
  Step(0.5f);
  EXPECT_EQ(peer.refusals, 7);
}

TEST_F(OnlineRounds, APeersNonsenseIsDroppedWholeAndStallsNothing) {
  Peer& peer = PlayWithPeer();
  MM::AIManager().StopTimers();
  const int poolBefore = PoolSize();
  NetPlayer rich = peer.Record(1);
  // Each spoilt record carries this gold too, so one taken over even in part would show 50 instead
  // of 1.
  rich.gold = 50;
  const std::function<void(NetPlayer&)> faults[]{
      [](NetPlayer& record) { record.playerIndex = 0; },
      [](NetPlayer& record) { record.playerID = Account().AccountId(); },
      [](NetPlayer& record) { record.opponentIndex = 3; },
      [](NetPlayer& record) { record.currentLvl = 9; },
      [](NetPlayer& record) { record.playerLvl = 10; },
      [](NetPlayer& record) {
        record.charactersToBuy[0] = {999, 1};
      },
      [](NetPlayer& record) {
        record.playerBoardCharacters = {NewHero(guard, 0, {3, 9})};
      },
  };
  for (const auto& spoil : faults) {
    NetPlayer record = rich;
    spoil(record);
    // The key is spelt out because RecordEntry names the record's own seat. With playerIndex 0 the
    // write would go to seat 0, and the server would refuse it before the game saw the fault.
    peer.Write(PLAYER_UPDATE_DATA, {{"PLAYER_BUY", ""}, {"P_1_CACH", RecordEntry(record).second}});
  }
  for (const char* sale : {"", "[13]", "[999,0]", "[13,3]", "[13,-1]", "{}"}) peer.Act("PLAYER_SELL", rich, sale);
  peer.Write(UPDATE_LEAVERS, {{"LEAVERS", "[[8"}, {"P_0_DEALED_DMG", "9e99"}, {"P_1_CACH", "{"}});
  peer.Rooms().RaiseEvent(1, {"8", "WIN"});
  Step(1);
  EXPECT_EQ(Seat(1).gold, 1);
  EXPECT_EQ(PoolSize(), poolBefore);
  EXPECT_EQ(Online().GetPlayerDamage(0), 0);

  AwaitPhase(GamePhase::SHOP, 1);
  Step(0.1f);
  EXPECT_EQ(peer.Record(1).playerName, "Peer1");
}

/// A record's text cut short at many lengths, and spoilt one byte at a time.
std::vector<std::string> Spoilt(const std::string& sound) {
  std::vector<std::string> texts{"", "null", "[]", "{}", "\"x\"", "1e999", "99999999999999999999", "{\"Gold\":-1}"};
  // A text of 600 bytes gives a step of 10 and so 60 positions, with one cut and six spoilt bytes
  // at each. Below 60 bytes the division gives 0, and the minimum of 1 keeps the loop moving.
  const std::size_t step = std::max<std::size_t>(1, sound.size() / 60);
  for (std::size_t at = 0; at < sound.size(); at += step) {
    texts.push_back(sound.substr(0, at));
    for (const char byte : {'"', '9', '-', '{', ']', '\xff'}) {
      texts.push_back(sound);
      texts.back()[at] = byte;
    }
  }
  return texts;
}

/// Texts of every kind for a value that should hold a number, a list or a name.
const std::string junk[]{"",     "-1",  "9e99",   "99999999999999999999",  "[", "[[8", "[1,-2147483648]", "{}", "null",
                         "\xff", "NaN", "BATTLE", std::string(20'000, '9')};

TEST_F(OnlineRounds, AMastersTruncatedOrMutatedUpdatesLeaveTheGameOnItsScreen) {
  // The host is the master, so the server passes on writes that it refuses from other seats, and
  // the game itself meets the broken values.
  Peer& host = LoadAsGuest();
  // The own seat's record, and a bot's.
  for (const int seat : {1, 2}) {
    NetPlayer record = host.Record(seat);
    const auto [key, sound] = RecordEntry(record);
    for (const std::string& text : Spoilt(sound))
      host.Write(CHANGE_PHASE, {{key, text}, {"PHASE", "SHOP"}, {"VAWE", "0"}});
  }
  for (const std::string& text : junk) {
    host.Write(CHANGE_PHASE, {{"PHASE", text}, {"VAWE", text}, {"PHASE_END", text}, {"POOL", text}});
    host.Write(LOAD_SCENE, {{"VAWE", text}, {"LEAVERS", text}, {"P_0_CACH", text}});
    host.Rooms().RaiseEvent(1, {text, text, text, 1, 1, 0});
    host.Rooms().RaiseEvent(0, {text, text, text});
    Step(0.1f);
  }
  Step(1);
  // The phase and wave sent beside the spoilt records are sound, so the game may have entered the
  // match or still be loading. Either page will do.
  EXPECT_TRUE(Shown("Canvas/LoadingPage") || Shown("Canvas/GamePage"));
}

TEST_F(OnlineRounds, APeersTruncatedOrMutatedUpdatesStallNothing) {
  Peer& peer = PlayWithPeer();
  MM::AIManager().StopTimers();
  NetPlayer record = peer.Record(1);
  const std::string sound = RecordEntry(record).second;
  for (const std::string& text : Spoilt(sound)) {
    peer.Write(PLAYER_UPDATE_DATA, {{"PLAYER_BUY", ""}, {"P_1_CACH", text}});
  }
  for (const std::string& text : junk) {
    for (const char* action : {"PLAYER_BUY", "PLAYER_SELL", "PLAYER_REROLL", "PLAYER_BUY_EXP", "PLAYER_UPDATE_CHARS",
                               "PLAYER_END_FIGHT", "PLAYER_UPDATE_GOLD"}) {
      // Here the record is sound, and the text that goes with the action is not.
      peer.Act(action, record, text);
    }
    peer.Write(UPDATE_LEAVERS, {{"LEAVERS", text}, {"P_0_DEALED_DMG", text}, {"P_1_DEALED_DMG", text}});
    peer.Rooms().SetProperties({{"ROOM_UPDATE_TYPE", text}});
    peer.Rooms().RaiseEvent(1, {text, text, text, 1, 1, 0});
    peer.Rooms().RaiseEvent(0, {"1", text, text});
    Step(0.1f);
  }
  Step(1);
  EXPECT_EQ(Online().GetPlayerDamage(0), 0);
  // The round has to end by itself after all this, which it would not if the master were stuck on
  // a bad value.
  AwaitPhase(GamePhase::SHOP, 1);
  Step(0.1f);
  EXPECT_EQ(peer.Record(1).playerName, "Peer1");
}

}  // namespace
}  // namespace game
