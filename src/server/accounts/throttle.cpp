/*
 * Counts failures per key within a minute shared by all keys; callers check before an attempt and
 * count it if it fails.
 */
#include "server/accounts/throttle.h"

#include "server/refusal.h"

namespace server {

void Throttle::Check(const std::string& key) {
  const std::lock_guard lock(mutex);
  ForgetPastMinute();
  const auto found = failures.find(key);
  if (found != failures.end() && found->second >= limit) {
    Refuse(ErrorCode::Throttled, "Too many attempts. Try again in a minute");
  }
}

void Throttle::CountFailure(const std::string& key) {
  const std::lock_guard lock(mutex);
  ForgetPastMinute();
  // The first failure starts the minute: failures at 0 and 50 seconds are both forgotten at 60.
  if (failures.empty()) minuteEnd = clock.Now() + std::chrono::minutes(1);
  ++failures[key];
}

void Throttle::ForgetPastMinute() {
  if (clock.Now() >= minuteEnd) failures.clear();
}

}  // namespace server
