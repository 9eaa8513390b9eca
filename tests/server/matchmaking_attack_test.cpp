// Hosts other than 127.0.0.1 hold rooms that nobody can play in; honest players on 127.0.0.1 find each other all
// the same.
#include <fmt/format.h>

#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr int attackingHosts = 3;
constexpr int roomsAHost = 5;

class MatchmakingUnderAttack : public ServerTest {
 protected:
  void Serve(const RoomBudgets& budgets) {
    options.roomBudgets = budgets;
    options.silenceLimit = 1h;  // So that the clock can be moved on without dropping anyone.
    StartServer();
  }

  /// Rooms from other hosts, each with its master present and never starting; older than any honest one. Every
  /// other host's fit nobody, the others' everyone.
  void HoldRooms() {
    for (int host = 0; host < attackingHosts; ++host) {
      const net::Properties window =
          host % 2 ? net::Properties{{"C0", "0"}, {"C1", "9999"}} : net::Properties{{"C0", "5000"}, {"C1", "5000"}};
      for (int room = 0; room < roomsAHost; ++room) {
        Create(From(fmt::format("127.0.0.{}", host + 2)), {.properties = window});
      }
    }
  }

  /// Whether `seeker` was seated in the room of `host`.
  static bool SeatedWith(const Player& seeker, const Player& host) {
    return seeker.rooms.CurrentRoom() && seeker.rooms.CurrentRoom()->name == host.rooms.CurrentRoom()->name;
  }
};
INSTANTIATE_TEST_SUITE_P(On, MatchmakingUnderAttack, Values(Way::Plain), PrintToStringParamName());

TEST_P(MatchmakingUnderAttack, AFewHostsWithManyRoomsLeaveHonestPairsInSight) {
  // The oldest twelve rooms are all the attackers' if a host may take all of them.
  Serve({.roomsScanned = 12, .roomsScannedPerAddress = 2});
  HoldRooms();
  for (const int rating : {1000, 2000}) {
    Player& first = Online();
    Create(first, {.properties = {{"C0", std::to_string(rating - rating / 10)},
                                  {"C1", std::to_string(rating + rating / 10)}}});
    Player& second = Online();
    EXPECT_TRUE(Join(second, fmt::format("C0 <= {0} AND C1 >= {0}", rating)));
    EXPECT_TRUE(SeatedWith(second, first)) << rating << ": the host that holds fewest rooms comes first";
  }
}

TEST_P(MatchmakingUnderAttack, OneAddressOffersNoMoreThanItsShare) {
  Serve({.roomsScannedPerAddress = 2});
  Player& oldest = From("127.0.0.2");
  Create(oldest);
  Create(From("127.0.0.2"));
  Player& third = From("127.0.0.2");
  Create(third, {.properties = {{"C0", "1"}}});
  EXPECT_FALSE(Join(Online(), "C0 >= 1")) << "the third room of an address is beyond its share";
  oldest.rooms.LeaveRoom();
  Until([&] { return !oldest.rooms.CurrentRoom(); });
  // The empty room stays a while, but takes nobody, so it takes none of the share either.
  Player& seeker = Online();
  EXPECT_TRUE(Join(seeker, "C0 >= 1"));
  EXPECT_TRUE(SeatedWith(seeker, third));
}

TEST_P(MatchmakingUnderAttack, ARoomThatWaitsTooLongOrIsAvoidedIsNotOffered) {
  Serve({.roomOfferedSeconds = 60});
  Player& stale = From("127.0.0.2");
  Create(stale);
  clock.Advance(30s);
  Player& fresh = From("127.0.0.3");
  Create(fresh);

  Player& seeker = Online();
  seeker.rooms.JoinRandomRoom("main", "", {stale.rooms.CurrentRoom()->name, "no such room"});
  Until([&] { return !seeker.told.empty(); });
  EXPECT_TRUE(SeatedWith(seeker, fresh)) << "the named room is left out, the older one though it is";
  seeker.rooms.LeaveRoom();

  clock.Advance(29s);
  EXPECT_TRUE(Join(seeker));
  EXPECT_TRUE(SeatedWith(seeker, stale)) << "59 s after its creation, the oldest room is offered still";
  seeker.rooms.LeaveRoom();
  clock.Advance(1s);
  EXPECT_TRUE(Join(seeker));
  EXPECT_TRUE(SeatedWith(seeker, fresh)) << "60 s after it, its master has had all the time that a game needs";
}

}  // namespace
}  // namespace server::test
