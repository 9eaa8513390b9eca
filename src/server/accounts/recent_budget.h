// A budget of what was done within the past hour, such as accounts made: each part is given back an hour after it was
// taken. Used from any thread.
#pragma once

#include <deque>

#include "server/budget.h"

namespace server {

class RecentBudget {
 public:
  RecentBudget(std::string what, Limits limits, const net::Clock& clock, Log log);

  /// Throws a `Refusal` when the address or the server has done as much within the hour as it may.
  void Take(const std::string& address);
  /// For a take that came to nothing.
  void GiveBack(const std::string& address);

 private:
  void ForgetPastHour();

  const net::Clock& clock;
  const bool bounded;
  Budget budget;
  std::mutex mutex;
  std::deque<std::pair<net::Millis, std::string>> taken;  ///< Oldest first.
};

}  // namespace server
