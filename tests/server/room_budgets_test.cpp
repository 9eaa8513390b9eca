// Hosts other than 127.0.0.1 try to make the rooms hold too much; the player on 127.0.0.1 plays on meanwhile.
#include <fmt/format.h>

#include <ranges>

#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;

constexpr std::size_t kilobyte = 1024;

class RoomsUnderAttack : public ServerTest {
 protected:
  void Serve(const RoomBudgets& budgets) {
    options.roomBudgets = budgets;
    StartServer();
  }

  /// Creates a room and deserts it for as long as a room may be kept. Whether it was made.
  bool Desert(Player& player, const net::Properties& properties = {}) {
    player.told.clear();
    player.rooms.CreateRoom("main", {.playerTtlMs = 86'400'000, .emptyRoomTtlMs = 300'000, .properties = properties});
    Until([&] { return !player.told.empty(); });
    if (player.told.front() != "joined") return false;
    player.rooms.Start({}, {});
    player.rooms.LeaveRoom();
    Until([&] { return !player.rooms.CurrentRoom(); });
    return true;
  }

  /// The message of a refused create.
  std::string Refusal(Player& player, const net::Properties& properties = {}) {
    EXPECT_FALSE(Desert(player, properties));
    EXPECT_EQ(player.refusal.code, ErrorCode::OverBudget);
    return player.refusal.message;
  }

  /// The honest player on 127.0.0.1 makes a room, writes a seat record in it and hears its own echo.
  void PlaysOn(Player& honest) {
    if (!honest.rooms.CurrentRoom()) Create(honest);
    honest.rooms.SetProperties({{"seat1", std::string(30 * kilobyte, 's')}}, {});
    const Texts told = Told(honest);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].starts_with("1 wrote seat1=sss")) << told[0].substr(0, 40);
  }

  static net::Properties Bytes(std::size_t kilobytes) {
    net::Properties values;
    for (std::size_t i = 0; i < kilobytes / 32; ++i) values["k" + std::to_string(i)] = std::string(32 * kilobyte, 'x');
    return values;
  }
};
INSTANTIATE_TEST_SUITE_P(On, RoomsUnderAttack, Values(Way::Plain), PrintToStringParamName());

TEST_P(RoomsUnderAttack, DesertedRoomsHoldNoMoreThanTheBudgetsAndGiveItBackWhenTheyEnd) {
  Serve({.rooms = {.perAddress = 3, .perAccount = 2, .total = 20},
         .propertyBytes = {.perAddress = 500 * kilobyte, .perAccount = 300 * kilobyte, .total = 900 * kilobyte}});
  Player& honest = Online();
  const net::Properties big = Bytes(192);
  for (const char* source : {"127.0.0.2", "127.0.0.3"}) {
    Player& first = From(source);
    EXPECT_TRUE(Desert(first, big));
    EXPECT_EQ(Refusal(first, big), "Too many bytes of room properties for your account");
    EXPECT_TRUE(Desert(From(source), big));
    Player& third = From(source);
    EXPECT_EQ(Refusal(third, big), "Too many bytes of room properties from your address");
    EXPECT_TRUE(Desert(third));
    EXPECT_EQ(Refusal(third), "Too many rooms from your address");
    PlaysOn(honest);
  }
  EXPECT_EQ(Refusal(From("127.0.0.4"), big), "The server holds too many bytes of room properties. Try again later");
  {
    const std::lock_guard lock(logMutex);
    EXPECT_THAT(logged, AllOf(HasSubstr("refused rooms to 127.0.0.2\n"), HasSubstr("to 127.0.0.3\n")));
    const auto lines = std::ranges::distance(std::views::split(logged, std::string_view("to 127.0.0.2\n"))) - 1;
    EXPECT_EQ(lines, 2) << "each budget logs an address's refusals once a minute:\n" << logged;
  }

  // Those who were here would be silent by now, so a newcomer from the same host takes what the ended rooms gave back.
  clock.Advance(301s);
  Player& later = From("127.0.0.2");
  Until([&] { return Desert(later, big); });
}

TEST_P(RoomsUnderAttack, EmptyRoomsFromAFewHostsCannotFillTheTable) {
  Serve({.rooms = {.perAddress = 4, .perAccount = 2, .total = 14}});
  for (const char* source : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
    int made = 0;
    for (int account = 0; account < 3; ++account) {
      Player& attacker = From(source);
      while (Desert(attacker)) ++made;
      EXPECT_THAT(attacker.refusal.message,
                  AnyOf("Too many rooms for your account", "Too many rooms from your address"));
    }
    EXPECT_EQ(made, 4) << source;
  }
  Player& honest = Online();
  Create(honest);
  PlaysOn(honest);
  Player& fifth = From("127.0.0.5");
  EXPECT_TRUE(Desert(fifth));
  EXPECT_EQ(Refusal(fifth), "The server holds too many rooms. Try again later");
}

TEST_P(RoomsUnderAttack, TheLobbyFilterReadsLittle) {
  Serve({.roomsScanned = 3});
  Player& honest = Online();
  const std::string longest(4096, 'a');
  Player& spammer = From("127.0.0.2");
  spammer.rooms.CreateRoom("main", {.properties = {{"C0", longest + "a"}}});
  Until([&] { return !spammer.told.empty(); });
  EXPECT_THAT(spammer.refusal.message, HasSubstr("at most 4096 bytes"));
  // From hosts of their own, which hold no more rooms than the honest one, and are older.
  for (int i = 0; i < 3; ++i) Create(From(fmt::format("127.0.0.{}", 4 + i)), {.properties = {{"C0", longest}}});
  Create(honest, {.properties = {{"C0", "b"}}});
  spammer.rooms.CreateRoom("main", {});
  Until([&] { return spammer.rooms.CurrentRoom(); });
  spammer.rooms.SetProperties({{"C1", longest + "a"}}, {});
  Told(spammer);
  EXPECT_THAT(spammer.refusal.message, HasSubstr("at most 4096 bytes"));

  Player& seeker = From("127.0.0.3");
  EXPECT_FALSE(Join(seeker, "C0 LIKE '%" + std::string(63, 'a') + "b'"));
  EXPECT_THAT(seeker.refusal.message, HasSubstr("at most 64 characters"));
  EXPECT_FALSE(Join(seeker, "C0 LIKE '%" + std::string(62, 'a') + "b'"));
  EXPECT_EQ(seeker.refusal.message, "No match found");
  EXPECT_FALSE(Join(seeker, "C0 LIKE 'b'")) << "the fourth room is beyond the three that are looked at";
  EXPECT_EQ(seeker.refusal.message, "No match found");
  PlaysOn(honest);
}

TEST_P(RoomsUnderAttack, AStreamOfRandomJoinsIsRefusedByAddressAndInAll) {
  Serve({.scannedBytesPerSecond = {.perAddress = 10 * kilobyte, .total = 15 * kilobyte}});
  Player& honest = Online();
  Create(From("127.0.0.2"), {.properties = {{"C0", std::string(4000, 'a')}}});
  // Each random join reads the room's 4,000 bytes and 64 for the room; the last one that starts within the allowance
  // may overdraw it. An address may read 10 KB at once, and all together 15 KB.
  const auto joinsUntilRefused = [&](Player& seeker) {
    int joins = 0;
    while (joins < 20 && !Join(seeker, "C0 LIKE '%b%'") && seeker.refusal.code == ErrorCode::NotFound) ++joins;
    EXPECT_EQ(seeker.refusal.code, ErrorCode::OverBudget);
    return joins;
  };
  Player& seeker = From("127.0.0.3");
  EXPECT_EQ(joinsUntilRefused(seeker), 3);
  EXPECT_EQ(seeker.refusal.message, "Too many random joins from your address. Try again soon");
  EXPECT_FALSE(Join(honest, "C0 LIKE '%b%'"));
  EXPECT_EQ(honest.refusal.code, ErrorCode::NotFound) << "another address joins at random still";
  Player& second = From("127.0.0.4");
  EXPECT_EQ(joinsUntilRefused(second), 0) << "the honest join took the rest of the total";
  EXPECT_EQ(second.refusal.message, "The server has too many random joins. Try again soon");
  PlaysOn(honest);

  clock.Advance(1s);
  EXPECT_FALSE(Join(seeker, "C0 LIKE '%b%'"));
  EXPECT_EQ(seeker.refusal.code, ErrorCode::NotFound) << "a second refills a second's worth";
}

}  // namespace
}  // namespace server::test
