// What all senders together make the server send to one receiver, by the second: each copy that others relay to it
// counts here as well as against its sender's own allowances. A crowd of senders, each within its own, would
// otherwise take the network thread with copies for one receiver and hold its own answers far behind them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "net/clock.h"

namespace server {

/// What one receiver may be sent each second; each sender may take a quarter of it.
struct InflowRates {
  static constexpr std::size_t none = static_cast<std::size_t>(-1);

  std::size_t messages = none;
  std::size_t bytes = none;

  bool Bound() const { return messages != none || bytes != none; }
};

class Inflow {
 public:
  enum class Verdict {
    Takes,
    /// The sender has sent this receiver its share lately: it is the one to slow down.
    SenderOverShare,
    /// All senders together have; those who sent little still go, for a while.
    Full,
  };

  /// Whether a copy from `sender` may go. A receiver that has been sent its allowance lately still takes from a
  /// sender that has used less than half its share, up to another burst's worth, so that a flood from some keeps
  /// others' messages coming.
  Verdict Takes(const InflowRates& rates, const std::string& sender, net::Millis now);
  /// Counts a copy of `bytes` from `sender`, whether or not it was asked for.
  void Spend(const InflowRates& rates, const std::string& sender, std::size_t bytes, net::Millis now);

 private:
  struct Left {
    double messages = 0;
    double bytes = 0;
    net::Millis at{};
  };
  struct Share {
    std::string sender;
    Left left;
  };

  /// A burst's worth of `rates` divided by `parts`.
  static Left Full(const InflowRates& rates, double parts, net::Millis now);
  /// Refills `left` up to now.
  static void Refill(Left& left, const InflowRates& rates, double parts, net::Millis now);
  Left& Total(const InflowRates& rates, net::Millis now);
  Share* Find(const std::string& sender);

  std::optional<Left> total;  ///< Full until the first copy.
  /// Few senders, as a room has at most sixteen members and a player few friends: searched in turn.
  std::vector<Share> shares;
  std::size_t latest = 0;  ///< Where the latest sender looked for lies.
};

/// Of one sender's channel: how often in a row it has lately been refused because a receiver could take no more.
/// Once may be bad luck, as others sent that receiver too much; a sender that goes on sending to it all the same floods
/// it, and would cost the server as much to refuse each time as to serve.
class Rebuffs {
 public:
  /// Counts a refusal; true when it is one too many within a second, and then counts anew.
  bool Again(net::Millis now);
  /// After a copy that went.
  void Forget() { count = 0; }

 private:
  /// A friend's few lines, or a player's few events, to a receiver that others flood.
  static constexpr int forgiven = 2;
  static constexpr net::Millis within{1000};

  int count = 0;
  net::Millis first{};
};

}  // namespace server
