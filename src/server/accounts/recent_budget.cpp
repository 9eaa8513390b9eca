/*
 * Lays a sliding hour over a `Budget` by recording when each unit was taken and giving it back
 * once it is an hour old. The record and the budget change under one lock, so they stay in step.
 */
#include "server/accounts/recent_budget.h"

#include <algorithm>

namespace server {
namespace {

constexpr auto window = std::chrono::hours(1);

}  // namespace

RecentBudget::RecentBudget(std::string what, Limits limits, const net::Clock& clock, Log log)
    : clock(clock),
      bounded(limits.perAddress != Limits::none || limits.total != Limits::none),
      budget(std::move(what), limits, clock, std::move(log)) {}

void RecentBudget::Take(const std::string& address) {
  if (!bounded) return;
  const std::lock_guard lock(mutex);
  ForgetPastHour();
  // Comes before the record, because it throws when refused and must then leave nothing to give
  // back.
  budget.Take(address, "");
  taken.emplace_back(clock.Now(), address);
}

void RecentBudget::GiveBack(const std::string& address) {
  if (!bounded) return;
  const std::lock_guard lock(mutex);
  const auto last = std::ranges::find(taken.rbegin(), taken.rend(), address, &decltype(taken)::value_type::second);
  if (last == taken.rend()) return;
  // A reverse iterator's base lies one past its element, hence the step.
  taken.erase(std::next(last).base());
  budget.Give(address, "");
}

void RecentBudget::ForgetPastHour() {
  const auto now = clock.Now();
  while (!taken.empty() && now - taken.front().first >= window) {
    budget.Give(taken.front().second, "");
    taken.pop_front();
  }
}

}  // namespace server
