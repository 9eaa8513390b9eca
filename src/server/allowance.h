// Work that clients may make the server do each second, by address and in all. Each is an allowance that refills at
// its rate up to some seconds' worth, so that a short burst passes and a stream from some hosts leaves time for the
// others. Used from any thread.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "server/budget.h"

namespace server {

class Allowance {
 public:
  /// One kind of work that an allowance keeps, by key and in total. `what` names it in refusals, in the plural. A
  /// burst of `burstSeconds` worth may go at once.
  struct Rate {
    std::string what;
    Limits perSecond;
    int burstSeconds = 1;
  };
  static constexpr std::size_t mostRates = 2;
  /// Of each rate, in the order given.
  using Amounts = std::array<std::size_t, mostRates>;
  /// The rate that holds a key back, if any.
  using Refused = std::optional<std::size_t>;

  /// `perSecond` bounds each address and the total. `whose` says in refusals what the key is, for an allowance kept
  /// by something else than the address: "for your account".
  Allowance(std::string what, Limits perSecond, const net::Clock& clock, Log log, int burstSeconds = 1,
            std::string whose = "from your address");
  /// Rates of work that comes together, kept by the same keys: one look-up, and one lock, checks or charges them all.
  Allowance(std::vector<Rate> rates, const net::Clock& clock, Log log, std::string whose = "from your address");

  /// Throws a `Refusal` when the address, or all together, has spent its allowance of any rate.
  void Require(const std::string& address);
  /// False when the address has spent its allowance, or when all together have and this
  /// address has spent half of its own: once the total is spent, the quiet addresses still go.
  bool Allows(const std::string& address) { return !Refusing(address); }
  /// The first rate by which `Allows` would answer false.
  Refused Refusing(const std::string& address);
  /// Logs a refusal that the caller made, once a minute for each address.
  void LogRefusal(const std::string& address, std::size_t rate = 0) { refusals[rate].Note(address); }
  /// What the work cost once done; the allowance may go below nothing, which the next work waits for.
  void Spend(const std::string& address, std::size_t amount) { Spend(address, Amounts{amount}); }
  /// The same for each rate, answering what `Refusing` would answer just after.
  Refused Spend(const std::string& address, const Amounts& amounts);

 private:
  struct Left {
    std::array<double, mostRates> amounts{};
    net::Millis at{};
  };
  /// What each rate allows of one address, or of all of them.
  using Side = std::size_t Limits::*;

  /// Refills what was left up to now.
  void Refill(Left& left, Side side, net::Millis now) const;
  Left Full(Side side, net::Millis now) const;
  double Full(std::size_t rate, Side side) const {
    return static_cast<double>(rates[rate].perSecond.*side) * rates[rate].burstSeconds;
  }
  /// Of an address whose allowance is refilled, and of the total.
  Refused Refusing(const Left& own) const;

  const std::vector<Rate> rates;
  const std::string whose;
  const bool unlimited;
  const net::Clock& clock;
  std::deque<RefusalLog> refusals;  ///< One for each rate.
  std::mutex mutex;
  Left total;
  std::unordered_map<std::string, Left> byAddress;
  /// Past this many addresses, those whose allowance is full again are forgotten.
  std::size_t sweepAt;
};

}  // namespace server
