/*
 * Drives several clients against a real server over four kinds of link and checks what each is
 * told about rooms and chat, then tries the room filter by itself. The clients' callbacks leave
 * short texts such as `1 wrote kind=same`; `Next` waits for a number of them, `Told` for an echo
 * through the server, and both empty the list. An expectation thus covers what came since the list
 * was last emptied. The clock moves just when a test advances it, so time limits run out at known
 * points.
 */
#include <fmt/format.h>

#include "server/refusal.h"
#include "server/rooms/filter.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using State = net::FaultyLink::State;

class Rooms : public ServerTest {
 protected:
  /// Members 1 to 3, who have been told nothing yet.
  std::array<Player*, 3> RoomOfThree(const net::RoomOptions& roomOptions = usualRoom) {
    const std::array three{&Online("Ann"), &Online("Bob"), &Online("Cid")};
    Create(*three[0], roomOptions);
    // Ann, who created the room, is its master with number 1; `&&` lets Bob join before Cid, which
    // gives them 2 and 3.
    EXPECT_TRUE(Join(*three[1]) && Join(*three[2]));
    for (Player* player : three) Told(*player);
    return three;
  }

  // Takes the whole list once it holds at least `count` texts, so one too many fails an exact
  // comparison. Unlike `Told` it also works outside a room.
  Texts Next(Player& player, std::size_t count) {
    Until([&] { return player.told.size() >= count; });
    return std::exchange(player.told, {});
  }

  // Starts the room under the rules that the tests probe: `seat2` belongs to the seated account,
  // and everybody may write `kind`, except for the values `start` and `phase`, which stay with the
  // master. The text of the start is then taken from each player in a room, or later lists would
  // begin with it.
  void StartWithSeats(Player& master, Player& seated) {
    master.rooms.Start({{"kind", "start"}}, {.owners = {{"seat2", seated.login.accountId}},
                                             .sharedKeys = {"kind"},
                                             .masterValues = {{"kind", {"start", "phase"}}}});
    for (Player& player : players) {
      if (player.rooms.CurrentRoom()) Next(player, 1);
    }
  }
};
ON_EVERY_LINK(Rooms);

TEST_P(Rooms, AJoinerSeesTheWholeRoomAndBringsItsOwnProperties) {
  Player& ann = Online();
  Ask(ann.backend, &net::BackendClient::SetDisplayName, "Ann");
  ann.rooms.JoinLobby("main");
  EXPECT_THAT(Next(ann, 1), ElementsAre("lobby"));
  Create(ann, {.properties = {{"C0", "5"}}});
  Player& bob = Online("Bob");
  bob.rooms.SetOwnProperties({{"RATING", 1700}});
  ASSERT_TRUE(Join(bob));

  EXPECT_THAT(Told(ann), ElementsAre("2 entered"));
  const auto members = ElementsAre(FieldsAre(1, ann.login.accountId, "Ann", IsEmpty(), true),
                                   FieldsAre(2, bob.login.accountId, "Bob", ElementsAre(Pair("RATING", 1700)), true));
  for (Player* player : {&ann, &bob}) {
    EXPECT_THAT(*player->rooms.CurrentRoom(), FieldsAre(_, 8, 1, false, members, ElementsAre(Pair("C0", "5"))));
    EXPECT_EQ(player->rooms.IsMaster(), player == &ann);
  }
}

// Five rooms miss for one reason each: the first is gone, then come another lobby, a single place
// taken by its host, 9 above 5, and a started room. Of the last two, with 2 and 1, the one created
// first must win.
TEST_P(Rooms, ARandomJoinTakesTheOldestRoomThatFits) {
  const auto hosted = [&](const char* rating, int places = 8, const char* lobby = "main") -> Player& {
    Player& host = Online();
    Create(host, {places, 60'000, 60'000, {{"C0", rating}}}, lobby);
    return host;
  };
  Player& deserter = hosted("1");
  const std::string deserted = deserter.rooms.CurrentRoom()->name;
  deserter.rooms.LeaveRoom();
  EXPECT_FALSE(Rejoin(deserter, deserted));
  hosted("1", 8, "other");
  hosted("1", 1);
  hosted("9");
  Player& starter = hosted("1");
  starter.rooms.Start({}, {});
  Told(starter);
  Player& oldest = hosted("2");
  hosted("1");

  Player& seeker = Online();
  EXPECT_FALSE(Join(seeker, "C0 <= 0"));
  EXPECT_FALSE(Join(seeker, "1=1; DROP TABLE accounts"));
  ASSERT_TRUE(Join(seeker, "C0 <= 5"));
  EXPECT_EQ(seeker.rooms.CurrentRoom()->name, oldest.rooms.CurrentRoom()->name);
}

TEST_P(Rooms, EverybodySeesWritesAndEventsInOneOrder) {
  const auto three = RoomOfThree();
  const auto [ann, bob, cid] = three;
  StartWithSeats(*ann, *bob);
  for (int i = 0; i < 20; ++i) {
    ann->rooms.SetProperties({{"kind", "same"}});
    bob->rooms.SetProperties({{"seat2", std::to_string(i)}, {"kind", "line\nbreak ╚"}});
    cid->rooms.RaiseEvent(1, {"7", i});
  }
  EXPECT_FALSE(bob->rooms.CurrentRoom()->properties.contains("seat2")) << "the copy changes only on delivery";

  // 20 rounds of three actions make 60 texts, and a writer hears its own like everybody else.
  const Texts order = Next(*ann, 60);
  EXPECT_EQ(Next(*bob, 60), order);
  EXPECT_EQ(Next(*cid, 60), order);
  EXPECT_EQ(std::ranges::count(order, "1 wrote kind=same"), 20);
  EXPECT_THAT(order, Contains("3 raised 1 '7' 19"));
  EXPECT_EQ(cid->rooms.CurrentRoom()->properties.at("seat2"), "19");

  ann->rooms.RaiseEvent(0, {}, {3});
  EXPECT_THAT(Next(*cid, 1), ElementsAre("1 raised 0"));
  // `Told` waits for an echo, so an event that had gone to Bob as well would be in the list by
  // now.
  EXPECT_THAT(Told(*bob), IsEmpty());
}

TEST_P(Rooms, OnlyTheMasterWritesWhatTheRulesDoNotGrant) {
  const auto [ann, bob, cid] = RoomOfThree();
  bob->rooms.SetProperties({{"C0", "1"}});
  bob->rooms.Start({{"kind", "start"}}, {});
  // A refusal gives the keys with empty values, so nothing follows the equals sign.
  EXPECT_THAT(Told(*bob), ElementsAre("refused C0=", "refused kind="));
  StartWithSeats(*ann, *bob);

  // Cid may write `kind=ready`, but `seat2` is Bob's, and one forbidden key refuses the whole
  // write. The next three fail on a value kept for the master, a key no rule grants, and 40,000
  // characters under a key otherwise open to him.
  cid->rooms.SetProperties({{"kind", "ready"}, {"seat2", "x"}});
  cid->rooms.SetProperties({{"kind", "phase"}});
  cid->rooms.SetProperties({{"PHASE", "SHOP"}});
  cid->rooms.SetProperties({{"kind", std::string(40'000, 'x')}});
  EXPECT_THAT(Told(*cid), AllOf(SizeIs(4), Each(StartsWith("refused"))));
  ann->rooms.Start({{"kind", "again"}}, {});
  ann->rooms.SetProperties({{"seat2", "x"}});
  EXPECT_THAT(Told(*ann), ElementsAre("outdated kind=", "1 wrote seat2=x"));
  EXPECT_THAT(Told(*bob), ElementsAre("1 wrote seat2=x"));
}

TEST_P(Rooms, AWriteThatCrossesAChangeOfWhatItExpectedIsRefused) {
  const auto [ann, bob, cid] = RoomOfThree();
  StartWithSeats(*ann, *bob);
  // An empty expected value stands for a key that is not there. The first write finds no `PHASE`
  // and passes; the second then finds `SHOP` and is refused.
  ann->rooms.SetProperties({{"PHASE", "SHOP"}}, {{"PHASE", ""}});
  ann->rooms.SetProperties({{"PHASE", "SHOP"}}, {{"PHASE", ""}});
  EXPECT_THAT(Told(*ann), ElementsAre("1 wrote PHASE=SHOP", "outdated PHASE="));
  bob->rooms.SetProperties({{"seat2", "old"}}, {{"PHASE", "BATTLE"}});
  bob->rooms.SetProperties({{"seat2", "new"}}, {{"PHASE", "SHOP"}});
  EXPECT_THAT(Told(*bob), ElementsAre("1 wrote PHASE=SHOP", "outdated seat2=", "2 wrote seat2=new"));
}

TEST_P(Rooms, TheMastersRoleMovesAfterItsLastWriteAndDoesNotComeBack) {
  const auto [ann, bob, cid] = RoomOfThree();
  StartWithSeats(*ann, *bob);
  ann->rooms.SetProperties({{"last", "word"}});
  ann->rooms.Disconnect();
  EXPECT_FALSE(ann->rooms.IsConnected());
  EXPECT_THAT(Next(*cid, 3), ElementsAre("1 wrote last=word", "1 left", "2 is master"));
  EXPECT_FALSE(cid->rooms.CurrentRoom()->members.at(0).active);

  ann->rooms.ReconnectAndRejoin();
  // The second call comes before the first is answered; together they give one `joined`.
  ann->rooms.ReconnectAndRejoin();
  EXPECT_THAT(Next(*ann, 2), ElementsAre("ByClient", "joined"));
  EXPECT_THAT(*ann->rooms.CurrentRoom(), FieldsAre(_, _, 2, true, SizeIs(3), Contains(Pair("last", "word"))));
  EXPECT_THAT(Told(*cid), ElementsAre("1 entered"));
  EXPECT_THAT(cid->rooms.CurrentRoom()->members.at(0), FieldsAre(1, _, _, _, true));
}

TEST_P(Rooms, OnlyTheSameAccountRejoinsAndItOustsItsStaleConnection) {
  const auto [ann, bob, cid] = RoomOfThree();
  const std::string room = ann->rooms.CurrentRoom()->name;
  EXPECT_FALSE(Rejoin(Online(), room));

  Player& annAgain = Stranger();
  Ask<net::Login>(annAgain.backend, &net::BackendClient::LoginWithCustomId, ann->login.customId);
  Connect(annAgain);
  EXPECT_FALSE(Join(annAgain)) << "one account takes one place";
  ASSERT_TRUE(Rejoin(annAgain, room));
  EXPECT_THAT(Next(*ann, 1), ElementsAre("Replaced"));
  // Ann comes back under her old number, but the master's role stays with Bob.
  EXPECT_THAT(Told(*bob), ElementsAre("1 left", "2 is master", "1 entered"));
}

TEST_P(Rooms, LeavingFreesThePlaceBeforeTheStartOnly) {
  // All three places are taken, so Cid's search succeeds only because his leaving freed one,
  // despite the 60 s for absent players. He returns as 4: his old number is not used again.
  const auto [ann, bob, cid] = RoomOfThree({.maxPlayers = 3, .playerTtlMs = 60'000});
  const std::string room = ann->rooms.CurrentRoom()->name;
  cid->rooms.LeaveRoom();
  // A search that is called off while its answer is on the way.
  cid->rooms.JoinRandomRoom("main", "");
  cid->rooms.LeaveLobby();
  EXPECT_THAT(Next(*ann, 3), ElementsAre("3 left", "4 entered", "4 left"));
  EXPECT_THAT(ann->rooms.CurrentRoom()->members, SizeIs(2));
  // The search that was called off leaves him neither a place to go back to nor a text: this
  // failure is the first he hears.
  cid->rooms.ReconnectAndRejoin();
  EXPECT_THAT(Next(*cid, 1), ElementsAre("rejoin failed"));

  ann->rooms.Start({}, {});
  Told(*ann);
  bob->rooms.LeaveRoom();
  EXPECT_TRUE(Rejoin(*bob, room));
}

TEST_P(Rooms, PlacesAndEmptyRoomsRunOut) {
  const auto [ann, bob, cid] = RoomOfThree({.playerTtlMs = 3000, .emptyRoomTtlMs = 60'000});
  const std::string room = ann->rooms.CurrentRoom()->name;
  StartWithSeats(*ann, *bob);
  cid->rooms.SetEmptyRoomTtl(-1);  // Not the master's to shorten.
  cid->rooms.LeaveRoom();
  // The server must have taken the departure before the clock moves, or the 3 s would be counted
  // from after the jump.
  Next(*bob, 1);
  clock.Advance(3s);
  Until([&] { return bob->rooms.CurrentRoom()->members.size() == 2; });
  EXPECT_THAT(Told(*bob), IsEmpty()) << "a departure is told once";
  EXPECT_FALSE(Rejoin(*cid, room));

  ann->rooms.LeaveRoom();
  Next(*bob, 2);
  bob->rooms.LeaveRoom();
  ASSERT_TRUE(Rejoin(*bob, room));
  EXPECT_TRUE(bob->rooms.IsMaster());
  // From the master it counts, and the room ends once it is empty. The clock has not moved since,
  // so Bob's own 3 s cannot be the cause.
  bob->rooms.SetEmptyRoomTtl(-1);
  bob->rooms.LeaveRoom();
  EXPECT_FALSE(Rejoin(*bob, room));
}

TEST_P(Rooms, AnAccountCannotPileUpDesertedRooms) {
  const auto desertRoom = [&](Player& player) {
    Create(player);
    std::string name = player.rooms.CurrentRoom()->name;
    player.rooms.Start({}, {});
    player.rooms.LeaveRoom();
    // Gives the rooms different ages. Ten of them take 100 ms, far less than the 60 s after which
    // an empty room would end by itself.
    clock.Advance(10ms);
    return name;
  };
  Player& ann = Online();
  Player& mallory = Online();
  const std::string annsRoom = desertRoom(ann);
  Texts pile;
  for (int i = 0; i < 10; ++i) pile.push_back(desertRoom(mallory));
  // Of Mallory's ten rooms the oldest is gone, while `pile[8]`, the last but one, remains. Ann's
  // is older than all of them, so the limit counts by account.
  EXPECT_FALSE(Rejoin(mallory, pile.front()));
  EXPECT_TRUE(Rejoin(mallory, pile[pile.size() - 2]));
  EXPECT_TRUE(Rejoin(ann, annsRoom));
}

TEST_P(Rooms, BothEndsNoticeSilenceAndThePlaceIsKept) {
  const auto [ann, bob, cid] = RoomOfThree();
  // Moves in steps of a second and has Bob and Cid hear from the server in each, so that just Ann
  // falls silent. `Told` empties Bob's list, so it is put back for the later comparison.
  const auto pass = [&, bob = bob, cid = cid](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock.Advance(1s);
      Told(*cid);
      bob->told = Told(*bob);
    }
  };
  ann->link->SetState(State::Silent);
  pass(10);
  EXPECT_THAT(Next(*bob, 2), ElementsAre("1 left", "2 is master"));
  pass(2);
  EXPECT_THAT(Next(*ann, 1), ElementsAre("Timeout"));

  ann->link->SetState(State::Cut);
  ann->rooms.ReconnectAndRejoin();
  EXPECT_THAT(Next(*ann, 1), ElementsAre("CannotConnect"));
  ann->link->SetState(State::Working);
  ann->rooms.ReconnectAndRejoin();
  EXPECT_THAT(Next(*ann, 1), ElementsAre("joined"));
}

TEST_P(Rooms, TheTimestampWraps) {
  clock.Advance(net::Millis(INT32_MAX - 400));
  Player& ann = Online();
  const std::int32_t before = ann.rooms.ServerTimestamp();
  clock.Advance(1s);
  // A timestamp 400 ms below `INT32_MAX` becomes `INT32_MIN + 599` a second later. A plain
  // comparison would put it before the older one; `TimestampDifference` gives 1000.
  EXPECT_LT(ann.rooms.ServerTimestamp(), 0);
  EXPECT_EQ(net::TimestampDifference(ann.rooms.ServerTimestamp(), before), 1000);
}

TEST_P(Rooms, AConnectionNeedsALoginAndEndsWithIt) {
  Player& ann = Stranger();
  ann.rooms.Connect();
  EXPECT_THAT(Next(ann, 1), ElementsAre("NotLoggedIn"));
  Ask<net::Login>(ann.backend, &net::BackendClient::Register);
  Connect(ann);
  Ask<net::Login>(ann.backend, &net::BackendClient::Register);
  EXPECT_THAT(Next(ann, 1), ElementsAre("AccountChanged"));
}

TEST_P(Rooms, AChatMessageReachesReceiverAndSenderOnly) {
  const std::array three{&Registered(), &Registered(), &Registered()};
  const auto [ann, bob, cid] = three;
  for (Player* player : three) {
    player->chat.Connect();
    player->chat.Connect();
    Until([&] { return player->chat.IsConnected(); });
  }
  ann->chat.SendPrivateMessage(bob->login.accountId, "0╚hello");
  EXPECT_THAT(Next(*bob, 1), ElementsAre(ann->login.accountId + ": 0╚hello"));
  EXPECT_THAT(Next(*ann, 1), ElementsAre(ann->login.accountId + ": 0╚hello"));
  cid->chat.SendPrivateMessage(cid->login.accountId, "alone");
  cid->chat.SendPrivateMessage("offline", "anyone?");
  // Each message shows once, even where sender and receiver are one, and also when the receiver
  // cannot be reached. Ann's message to Bob would stand first had it come to Cid.
  EXPECT_THAT(Next(*cid, 2), ElementsAre(EndsWith("alone"), EndsWith("anyone?")));
}

TEST_P(Rooms, OnlyThoseWhoWatchEachOtherHearOfComingAndGoing) {
  const std::array three{&Registered(), &Registered(), &Registered()};
  const auto [ann, bob, spy] = three;
  std::map<const Player*, std::vector<std::pair<std::string, bool>>> heard;
  for (Player* player : three) {
    player->chat.onStatus = [&heard, player](const std::string& id, bool online) {
      heard[player].emplace_back(id, online);
    };
    player->chat.Connect();
    Until([&] { return player->chat.IsConnected(); });
  }
  const std::string bobsId = bob->login.accountId;
  // Bob does not watch the spy back, so the spy must hear nothing. Ann and Bob ask twice, yet Ann
  // must hear of each change once.
  for (Player* player : {spy, ann, ann}) player->chat.Watch({bobsId});
  for (int i = 0; i < 2; ++i) bob->chat.Watch({ann->login.accountId});
  // Bob may go only after this, or Ann might miss that he was online.
  Until([&] { return !heard[ann].empty() && !heard[bob].empty(); });
  bob->chat.Disconnect();
  Until([&] { return heard[ann].size() > 1; });
  EXPECT_THAT(heard[ann], ElementsAre(std::pair(bobsId, true), std::pair(bobsId, false)));
  EXPECT_TRUE(heard[spy].empty());
}

TEST(Filter, EvaluatesItsTerms) {
  const net::Properties room{{"C0", "1350"}, {"C1", "1650"}, {"C2", "ab12╚it's 100%╚"}};
  // Bounds count as inside: 1350 <= 1350. A value that is no number fails a comparison, and a
  // missing key fails even `%`. Escaped characters match just themselves, so `a%2` does not find
  // `ab12`, and a quote cannot end the pattern early.
  const std::pair<std::string, bool> cases[] = {
      {"C0 <= 1350 AND C1 >= 1650", true},
      {"C0 <= 1700 AND C1 >= 1700", false},
      {"C0 >= -5", true},
      {"C2 >= 0", false},
      {"C3 LIKE '%'", false},
      {"C2 LIKE '%b_2%'", true},
      {"C2 LIKE 'b12%'", false},
      {"C2 LIKE '%" + net::EscapeForLike("it's 100%") + "%'", true},
      {"C2 LIKE '%" + net::EscapeForLike("a%2") + "%'", false},
      {"C2 LIKE '%" + net::EscapeForLike("' AND C2 LIKE '") + "%'", false},
  };
  for (const auto& [text, passes] : cases) EXPECT_EQ(Filter(text).Passes(room), passes) << text;
  // The constructor refuses these before any room is looked at. Among them are a number beyond 32
  // bits, an open quote, and a pattern of 65 characters, where 64 still pass.
  for (const std::string& text : Texts{"C", "C0", "C0 = 1", "C0 <= 99999999999", "C0 <= 1 AND", "C0 <= 1 OR C1 >= 1",
                                       "C0 LIKE 'a\\", "C0 LIKE '" + std::string(65, 'a') + "'"}) {
    EXPECT_THROW(Filter{text}, Refusal) << text;
  }
}

TEST(Filter, MatchesPatternsWhereTheFirstPlaceThatFitsIsNotTheOne) {
  // In `aaab` the search for `aab` fails at the first letter and must go on from the second. For
  // `ab%bc` the one `b` of `abc` cannot serve both ends.
  const std::pair<const char*, std::vector<std::pair<const char*, bool>>> cases[] = {
      {"", {{"", true}, {"a", false}}},
      {"%", {{"", true}, {"abc", true}}},
      {"a_c", {{"abc", true}, {"abcd", false}, {"ac", false}}},
      {"a%", {{"a", true}, {"ba", false}}},
      {"%a", {{"a", true}, {"ab", false}, {"bba", true}}},
      {"a%a", {{"a", false}, {"aa", true}, {"aba", true}, {"ab", false}}},
      {"%aab%", {{"aaab", true}, {"aabaab", true}, {"abab", false}}},
      {"%a_b%", {{"aab", true}, {"aaxb", true}, {"axxb", false}}},
      {"%ab%ab%", {{"abab", true}, {"aba", false}, {"xabyabz", true}}},
      {"_%_", {{"a", false}, {"ab", true}}},
      {"%abc", {{"ababc", true}, {"abcab", false}}},
      {"ab%bc", {{"abc", false}, {"abbc", true}}},
  };
  for (const auto& [pattern, texts] : cases) {
    const Filter filter(fmt::format("C0 LIKE '{}'", pattern));
    for (const auto& [text, matches] : texts)
      EXPECT_EQ(filter.Passes({{"C0", text}}), matches) << pattern << " " << text;
  }
}

/// With backtracking, each of these would read the text about as many times as the pattern is long.
TEST(Filter, ReadsALongTextAboutOnce) {
  const std::string many(4 << 20, 'a');
  // The patterns fit the text up to a `b` that it lacks, so each attempt fails late.
  for (const std::string& pattern : {"%" + std::string(62, 'a') + "b", "%" + std::string(20, 'a') + "b%a%",
                                     std::string(30, '_') + "%" + std::string(30, '_') + "b"}) {
    std::size_t read = 0;
    EXPECT_FALSE(Filter("C0 LIKE '" + pattern + "'").Passes({{"C0", many}}, read)) << pattern;
    EXPECT_LE(read, many.size() + 64);
  }
}

}  // namespace
}  // namespace server::test
