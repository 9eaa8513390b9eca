#include "server/rooms/inflow.h"

#include <gmock/gmock.h>

#include "server/refusal.h"
#include "server/rooms/outflow.h"
#include "server/rooms/visitor.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Verdict = Inflow::Verdict;

// Eight copies a second for the receiver, two for each sender, so sixteen and four at once.
constexpr InflowRates rates{.messages = 8, .bytes = 1'000'000};

/// Sends from `sender` until it is refused; how many went, and why the next did not.
std::pair<int, Verdict> SendUntilRefused(Inflow& inflow, const std::string& sender, net::Millis now) {
  int sent = 0;
  for (Verdict verdict; (verdict = inflow.Takes(rates, sender, now)) == Verdict::Takes; ++sent) {
    inflow.Spend(rates, sender, 10, now);
  }
  return {sent, inflow.Takes(rates, sender, now)};
}

TEST(Inflow, EachSenderIsRefusedBeyondItsShareAndOnceAllHaveSentABurstOnlyTheQuietGoForAnother) {
  Inflow inflow;
  const net::Millis now{1000};
  const struct {
    std::string sender;
    int sent;
    Verdict then;
  } steps[] = {
      {"a", 4, Verdict::SenderOverShare},
      {"b", 4, Verdict::SenderOverShare},
      {"c", 4, Verdict::SenderOverShare},
      {"d", 4, Verdict::SenderOverShare},
      // The receiver's burst is spent: who has sent it little yet goes on until it has sent half its share,
      {"e", 3, Verdict::SenderOverShare},
      {"f", 3, Verdict::SenderOverShare},
      {"g", 3, Verdict::SenderOverShare},
      {"h", 3, Verdict::SenderOverShare},
      {"i", 3, Verdict::SenderOverShare},
      // and once another burst is spent so, nobody does.
      {"j", 1, Verdict::Full},
      {"k", 0, Verdict::Full},
  };
  for (const auto& [sender, sent, then] : steps) {
    EXPECT_EQ(SendUntilRefused(inflow, sender, now), std::pair(sent, then)) << sender;
  }
  // A burst's time later the receiver has come back to nothing, so the first sender is quiet again, and once it has
  // had time to fill again too, it may send its whole share.
  EXPECT_EQ(SendUntilRefused(inflow, "a", now + 2s), std::pair(3, Verdict::SenderOverShare));
  EXPECT_EQ(SendUntilRefused(inflow, "a", now + 6s), std::pair(4, Verdict::SenderOverShare));
}

TEST(Rebuffs, TheThirdRefusalWithinASecondIsOneTooManyAndCountingThenStartsAnew) {
  Rebuffs rebuffs;
  const struct {
    int at;
    bool tooMany;
  } steps[] = {
      {0, false},    {400, false},  {900, true},    // three within a second,
      {950, false},  {1000, false}, {2000, false},  // and anew: the third comes a second after the first,
      {2100, false}, {2200, true},                  // so it is the first of another three.
      {5000, false}, {5001, false}, {5002, true},  {5003, false},
  };
  for (const auto& [at, tooMany] : steps) EXPECT_EQ(rebuffs.Again(net::Millis{at}), tooMany) << at;
  rebuffs.Again(net::Millis{5004});
  rebuffs.Forget();
  EXPECT_FALSE(rebuffs.Again(net::Millis{5005})) << "a copy that went forgets those before it";
}

// A sender refused once because others filled its receiver goes on reading, so that it is not held for what they sent;
// one that sends to that receiver again and again rests, unless it wrote to its whole room, and a sender over its own
// share rests at once.
TEST(Outflow, ASenderRefusedAgainAndAgainForAFullReceiverRestsAndOnceDoesNot) {
  struct Listener final : Peer {
    void Send(const Message&) override {}
    void Close() override {}
    void Rest() override { ++rests; }
    int rests = 0;
  };
  net::ManualClock clock;
  const RoomBudgets budgets{.perReceiver = rates};
  Outflow outflow(budgets, clock, LogNothing);
  Listener receiver;
  // A crowd, each sending once, takes the receiver's burst and another below nothing.
  for (int sender = 0; sender < 33; ++sender) receiver.inflow.Spend(rates, fmt::format("crowd{}", sender), 10, {});
  Peer* const receivers[] = {&receiver};
  const auto refused = [&](const Visitor& sender, Outflow::Aim aim = Outflow::Aim::Chosen) {
    try {
      outflow.RequireShares(sender, 10, receivers, aim);
    } catch (const Refusal& refusal) {
      return refusal.error.code == ErrorCode::OverBudget;
    }
    return false;
  };

  auto quiet = std::make_shared<Listener>();
  const Visitor friendly{.peer = quiet, .address = "127.0.0.2", .account = {.id = "friend"}};
  const int rests[] = {0, 0, 1, 1, 1, 2, 2};
  for (const int rested : rests) {
    EXPECT_TRUE(refused(friendly));
    EXPECT_EQ(quiet->rests, rested);
  }

  // A member that writes to its whole room is held by none of its members, however often one of them refuses it.
  auto master = std::make_shared<Listener>();
  const Visitor roomWide{.peer = master, .address = "127.0.0.4", .account = {.id = "master"}};
  for (int again = 0; again < 7; ++again) EXPECT_TRUE(refused(roomWide, Outflow::Aim::All));
  EXPECT_EQ(master->rests, 0);

  // Once the receiver has room again, a copy that goes forgets the refusal before it.
  receiver.inflow = {};
  EXPECT_FALSE(refused(friendly));
  outflow.Send(friendly, std::make_shared<const std::string>("hi"), receivers);
  for (int sender = 0; sender < 33; ++sender) receiver.inflow.Spend(rates, fmt::format("crowd{}", sender), 10, {});
  for (int again = 0; again < 2; ++again) EXPECT_TRUE(refused(friendly));
  EXPECT_EQ(quiet->rests, 2);

  auto loud = std::make_shared<Listener>();
  const Visitor flooder{.peer = loud, .address = "127.0.0.3", .account = {.id = "crowd0"}};
  receiver.inflow = {};
  for (int copy = 0; copy < 4; ++copy) receiver.inflow.Spend(rates, "crowd0", 10, {});
  EXPECT_TRUE(refused(flooder));
  EXPECT_EQ(loud->rests, 1) << "over its own share";
}

}  // namespace
}  // namespace server
