// Work that clients may make the server do each second, by address and in all. Each is an allowance that refills at
// its rate up to some seconds' worth, so that a short burst passes and a stream from some hosts leaves time for the
// others. Used from any thread.
#pragma once

#include <string>

#include "server/budget.h"

namespace server {

class Allowance {
 public:
  /// `perSecond` bounds each address and the total; `what` names the work in refusals, in the plural. A burst of
  /// `burstSeconds` worth may go at once. `whose` says in refusals what the key is, for an allowance kept by something
  /// else than the address: "for your account".
  Allowance(std::string what, Limits perSecond, const net::Clock& clock, Log log, int burstSeconds = 1,
            std::string whose = "from your address");

  /// Throws a `Refusal` when the address, or all together, has spent its allowance.
  void Require(const std::string& address);
  /// False when the address has spent its allowance, or when all together have and this
  /// address has spent half of its own: once the total is spent, the quiet addresses still go.
  bool Allows(const std::string& address);
  /// Logs a refusal that the caller made, once a minute for each address.
  void LogRefusal(const std::string& address) { refusals.Note(address); }
  /// What the work cost once done; the allowance may go below nothing, which the next work waits for.
  void Spend(const std::string& address, std::size_t amount);

 private:
  struct Left {
    double amount = 0;
    net::Millis at{};
  };

  /// Refills what was left up to now.
  void Refill(Left& left, std::size_t perSecond, net::Millis now) const;
  double Full(std::size_t perSecond) const { return static_cast<double>(perSecond) * burstSeconds; }

  const std::string what;
  const int burstSeconds;
  const std::string whose;
  const Limits perSecond;
  const net::Clock& clock;
  RefusalLog refusals;
  std::mutex mutex;
  Left total;
  std::unordered_map<std::string, Left> byAddress;
};

}  // namespace server
