// Where the server's lines go. Called from any thread. A line never holds a secret or anything that a client wrote.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace server {

using Log = std::function<void(const std::string& line)>;

inline void LogNothing(const std::string&) {}

/// Prefixes the time.
void LogToStandardError(const std::string& line);

/// For what clients can make happen as often as they like: the first time is logged at once, later ones once a minute
/// with how many there were. Not for use from two threads at once.
class OncePerMinute {
 public:
  using Time = std::chrono::milliseconds;

  /// Counts one more. The number since the last line, this one included, when a line is due now; else 0.
  std::size_t Count(Time now) {
    ++count;
    if (loggedAt && now - *loggedAt < std::chrono::minutes(1)) return 0;
    loggedAt = now;
    return std::exchange(count, 0);
  }

  /// Whether a minute has passed since the last line, so that nothing would be lost by forgetting this.
  bool Idle(Time now) const { return !loggedAt || now - *loggedAt >= std::chrono::minutes(1); }

 private:
  std::optional<Time> loggedAt;
  std::size_t count = 0;
};

}  // namespace server
