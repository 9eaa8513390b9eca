// What clients may make the server hold: counted by address, by account where there is one, and in total, so that
// no one host or account can take what the others need. Used from any thread.
#pragma once

#include <cstddef>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

#include "net/clock.h"
#include "server/log.h"

namespace server {

struct Limits {
  static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

  std::size_t perAddress = none;
  std::size_t perAccount = none;
  std::size_t total = none;
};

/// Logs the refusals of each address once a minute, the first one at once.
class RefusalLog {
 public:
  RefusalLog(std::string what, const net::Clock& clock, Log log);

  void Note(const std::string& address);

 private:
  const std::string what;
  const net::Clock& clock;
  const Log log;
  std::mutex mutex;
  std::unordered_map<std::string, OncePerMinute> refusals;
};

class Budget {
 public:
  /// `what` names the resource in refusals and in the log, in the plural: "rooms", "bytes of room properties".
  Budget(std::string what, Limits limits, const net::Clock& clock, Log log);

  /// Takes `amount` if it fits within every limit. Else throws a `Refusal` that says which limit is reached, and logs
  /// it once a minute for each address. An empty account counts against the address and the total only.
  void Take(const std::string& address, const std::string& account, std::size_t amount = 1);
  /// The same, answering false in place of the refusal.
  [[nodiscard]] bool TryTake(const std::string& address, const std::string& account, std::size_t amount = 1);
  /// Gives back what `Take` took, in any parts.
  void Give(const std::string& address, const std::string& account, std::size_t amount = 1);

  std::size_t Held() const;
  std::size_t HeldBy(const std::string& address) const;
  const Limits& Limit() const { return limits; }
  /// Logs a refusal that the caller made, as `Take` logs its own.
  void LogRefusal(const std::string& address);

 private:
  /// The refusal's text, or empty when the amount fits.
  std::string Check(const std::string& address, const std::string& account, std::size_t amount) const;

  const std::string what;
  const Limits limits;
  RefusalLog refusals;
  mutable std::mutex mutex;
  std::size_t total = 0;
  std::unordered_map<std::string, std::size_t> byAddress;
  std::unordered_map<std::string, std::size_t> byAccount;
};

}  // namespace server
