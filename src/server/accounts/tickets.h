// Short-lived secrets that stand for whoever logged in. Only their hashes are kept, and only in memory: after a
// restart the clients log in again by themselves. Used from any thread.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "net/clock.h"

namespace server {

struct Holder {
  std::string id;
  std::string name;
};

class Tickets {
 public:
  explicit Tickets(const net::Clock& clock) : clock(clock) {}

  std::string Issue(const Holder& holder);
  std::optional<Holder> Check(const std::string& ticket) const;

  void Rename(const Holder& holder);
  /// The name that it goes by now, as far as is known.
  std::string NameOf(const Holder& holder) const;

 private:
  struct Held {
    std::string name;
    std::deque<std::string> hashes;  ///< Oldest first.
    net::Millis expiry;              ///< Of the newest.
  };
  struct Ticket {
    std::string holderId;
    net::Millis expiry;
  };

  void ForgetExpired();

  const net::Clock& clock;
  mutable std::mutex mutex;
  std::unordered_map<std::string, Held> holders;
  std::unordered_map<std::string, Ticket> byHash;
  net::Millis nextSweep{};
};

}  // namespace server
