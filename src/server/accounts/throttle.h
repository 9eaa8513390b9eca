// Counts failed logins by what they had in common, and refuses more for the rest of the minute. Used from any thread.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "net/clock.h"

namespace server {

class Throttle {
 public:
  Throttle(const net::Clock& clock, int failuresPerMinute) : clock(clock), limit(failuresPerMinute) {}

  /// Throws a `Refusal` when the key has used up its failures.
  void Check(const std::string& key);
  void CountFailure(const std::string& key);

 private:
  void ForgetPastMinute();

  const net::Clock& clock;
  const int limit;
  std::mutex mutex;
  std::unordered_map<std::string, int> failures;
  net::Millis minuteEnd{};
};

}  // namespace server
