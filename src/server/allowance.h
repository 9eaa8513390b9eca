// Work that clients may make the server do each second, by address and in all. Each is an allowance that refills at
// its rate up to a second's worth, so that a short burst passes and a stream from some hosts leaves time for the
// others. Used from any thread.
#pragma once

#include <string>

#include "server/budget.h"

namespace server {

class Allowance {
 public:
  static constexpr int burstSeconds = 1;

  /// `perSecond` bounds each address and the total; `what` names the work in refusals, in the plural.
  Allowance(std::string what, Limits perSecond, const net::Clock& clock, Log log);

  /// Throws a `Refusal` when the address, or all together, has spent its allowance.
  void Require(const std::string& address);
  /// What the work cost once done; the allowance may go below nothing, which the next work waits for.
  void Spend(const std::string& address, std::size_t amount);

 private:
  struct Left {
    double amount = 0;
    net::Millis at{};
  };

  /// Refills what was left up to now.
  static void Refill(Left& left, std::size_t perSecond, net::Millis now);

  const std::string what;
  const Limits perSecond;
  const net::Clock& clock;
  RefusalLog refusals;
  std::mutex mutex;
  Left total;
  std::unordered_map<std::string, Left> byAddress;
};

}  // namespace server
