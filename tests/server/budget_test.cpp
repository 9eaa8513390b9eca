/*
 * Checks the server's limits by themselves, on clocks that the tests move. A budget counts what is
 * held until it is given back, while an allowance is spent and grows back with time. Both must
 * name the limit that was hit and write few log lines, so several tests compare the collected
 * lines word for word. The last two cover the helper that thins out such lines and the watch on
 * slow turns.
 */
#include "server/budget.h"

#include <gmock/gmock.h>

#include "server/allowance.h"
#include "server/refusal.h"
#include "server/transport/turns.h"

namespace server {
namespace {

using namespace std::chrono_literals;

struct Logged {
  std::vector<std::string> lines;
  // The returned function keeps a pointer to this object, which must therefore outlive whatever
  // logs through it and stay where it is.
  Log Into() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

// An empty text means that the amount was taken. It then stays held and counts in the calls that
// follow.
std::string RefusalOf(Budget& budget, const std::string& address, const std::string& account, std::size_t amount) {
  try {
    budget.Take(address, account, amount);
    return "";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.error.code, net::ErrorCode::OverBudget);
    return refusal.error.message;
  }
}

TEST(Budget, RefusesAtEachLimitAndSaysWhichAndTakesNothingThen) {
  net::ManualClock clock;
  Logged logged;
  Budget rooms("rooms", {.perAddress = 3, .perAccount = 2, .total = 5}, clock, logged.Into());
  // Address a and account x now hold 2, so one more breaks the account's limit. Account y brings a
  // to 3, its address limit, and b's 2 then fill the total of 5.
  EXPECT_EQ(RefusalOf(rooms, "a", "x", 2), "");
  EXPECT_EQ(RefusalOf(rooms, "a", "x", 1), "Too many rooms for your account");
  EXPECT_EQ(RefusalOf(rooms, "a", "y", 1), "");
  EXPECT_EQ(RefusalOf(rooms, "a", "", 1), "Too many rooms from your address");
  EXPECT_EQ(RefusalOf(rooms, "b", "", 2), "");
  EXPECT_EQ(RefusalOf(rooms, "c", "z", 1), "The server holds too many rooms. Try again later");
  // Added to the 5 already held, the largest std::size_t would wrap round to 4 and seem to fit.
  EXPECT_EQ(RefusalOf(rooms, "c", "", std::size_t(-1)), "Too many rooms from your address");
  EXPECT_EQ(rooms.Held(), 5U);
  EXPECT_EQ(rooms.HeldBy("a"), 3U);
  EXPECT_EQ(rooms.HeldBy("c"), 0U);

  // Leaves 3 held and account x with nothing, so x can take 2 again from another address. That
  // fills the total once more, and d is refused.
  rooms.Give("a", "x", 2);
  EXPECT_EQ(RefusalOf(rooms, "c", "x", 2), "");
  EXPECT_FALSE(rooms.TryTake("d", "", 1));
}

TEST(Budget, GivingBackMoreThanWasTakenLeavesNothingHeld) {
  net::ManualClock clock;
  Budget bytes("bytes", {.total = 10}, clock, LogNothing);
  bytes.Take("a", "x", 4);
  // Gives back 9 of 4. An unsigned count that went below zero would become huge and block all
  // later takers.
  bytes.Give("a", "x", 9);
  bytes.Give("b", "y", 1);
  EXPECT_EQ(bytes.Held(), 0U);
  EXPECT_TRUE(bytes.TryTake("a", "x", 10));
}

TEST(Budget, LogsRefusalsOnceAMinuteForEachAddress) {
  net::ManualClock clock;
  Logged logged;
  Budget rooms("rooms", {.perAddress = 0}, clock, logged.Into());
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(rooms.TryTake("a", "", 1));
    EXPECT_FALSE(rooms.TryTake("b", "", 1));
  }
  clock.Advance(61s);
  // The first refusal was logged at once. The 49 after it and this one make the 50 in the new
  // line; b gets none, as it is not refused again.
  EXPECT_FALSE(rooms.TryTake("a", "", 1));
  EXPECT_THAT(logged.lines, testing::ElementsAre("refused rooms to a", "refused rooms to b",
                                                 "refused rooms to a, 50 times since the last such line"));
}

TEST(Allowance, GoesOnForQuietAddressesOnceTheTotalIsSpentAndGrowsBackWithTime) {
  net::ManualClock clock;
  constexpr int burstSeconds = 2;
  Allowance bytes("bytes", {.perAddress = 100, .total = 300}, clock, LogNothing, burstSeconds);
  // Two seconds at 100 make a's burst of 200, out of a total burst of 600.
  bytes.Spend("a", 200);
  EXPECT_FALSE(bytes.Allows("a")) << "two seconds' worth went at once, and nothing is left";
  EXPECT_TRUE(bytes.Allows("b"));
  bytes.Spend("b", 150);
  bytes.Spend("c", 250);
  EXPECT_FALSE(bytes.Allows("c"));
  EXPECT_FALSE(bytes.Allows("b")) << "the total is spent, and b has spent more than half of its own";
  EXPECT_TRUE(bytes.Allows("d")) << "d has spent nothing";
  // With the total spent, an address goes on until half of its own 200 is used: 99 is below that,
  // and 2 more make 101.
  bytes.Spend("d", 99);
  EXPECT_TRUE(bytes.Allows("d"));
  bytes.Spend("d", 2);
  EXPECT_FALSE(bytes.Allows("d"));

  clock.Advance(1s);
  EXPECT_TRUE(bytes.Allows("a"));
  EXPECT_TRUE(bytes.Allows("b"));
}

TEST(Allowance, OfTwoRatesHoldsBackByEitherAndSaysWhich) {
  net::ManualClock clock;
  Logged logged;
  Allowance reads({{"bytes", {.perAddress = 1000}, 4}, {"messages", {.perAddress = 10}, 2}}, clock, logged.Into());
  // The bursts are 4 * 1000 bytes and 2 * 10 messages, so one of each is left. The numbers
  // returned below are the positions of the rates in the list: 0 for bytes, 1 for messages.
  EXPECT_EQ(reads.Spend("a", {3999, 19}), std::nullopt) << "a burst of each, all but one";
  EXPECT_EQ(reads.Spend("a", {1, 0}), 0u);
  EXPECT_EQ(reads.Refusing("a"), 0u);
  EXPECT_EQ(reads.Spend("b", {10, 20}), 1u);
  EXPECT_EQ(reads.Refusing("c"), std::nullopt);

  clock.Advance(1s);
  EXPECT_EQ(reads.Refusing("a"), std::nullopt) << "each grew back at its own rate";
  EXPECT_EQ(reads.Spend("b", {0, 0}), std::nullopt);
  // One second gave b 10 messages back, and this spends them all.
  EXPECT_EQ(reads.Spend("b", {0, 10}), 1u);
  reads.LogRefusal("b", 1);
  EXPECT_THROW(reads.Require("b"), Refusal);
  EXPECT_THAT(logged.lines, testing::ElementsAre("refused messages to b")) << "once a minute";
}

TEST(OncePerMinute, LetsTheFirstThroughThenOneLineAMinuteWithTheCountSince) {
  OncePerMinute lines;
  // The line at 60 s counts itself and the two held back since the first. The one at 200 s does
  // the same, and the entry is idle a full minute after that, at 260 s.
  const std::vector<std::pair<std::chrono::seconds, std::size_t>> counts{{0s, 1},  {10s, 0},  {59s, 0}, {60s, 3},
                                                                         {61s, 0}, {119s, 0}, {200s, 3}};
  for (const auto& [at, expected] : counts) EXPECT_EQ(lines.Count(at), expected) << at.count();
  EXPECT_FALSE(lines.Idle(259s));
  EXPECT_TRUE(lines.Idle(260s));
}

TEST(Turns, LogsTurnsThatHoldTheThreadOnceAMinute) {
  Logged logged;
  const Log log = logged.Into();
  // Static, so that the lambdas below can use it without capturing it.
  static Turns::Clock::time_point time;
  Turns turns(log, [] { return time; });
  // Lasts exactly the longest time allowed, which is not yet logged.
  turns.Take("a quick turn", [] { time += Turns::longest; });
  for (int slow = 0; slow < 3; ++slow) turns.Take("a slow turn", [] { time += 15ms; });
  EXPECT_THAT(logged.lines, testing::ElementsAre("a slow turn held the network thread for 15 ms; 1 turns over 10 ms "
                                                 "since the last such line"));
}

}  // namespace
}  // namespace server
