#include "server/rooms/inflow.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace server
