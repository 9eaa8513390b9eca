/*
 * Works out the summer-time offset from the UTC date itself, without a time zone database.
 */
#include "server/accounts/world_clock.h"

#include <fmt/chrono.h>

namespace server {

std::string CentralEuropeanTime(net::Date date) {
  using namespace std::chrono;
  const year thisYear = year_month_day(floor<days>(date)).year();
  // Both changes fall at 01:00 UTC on the month's last Sunday: in March, 01:59+01:00 is followed
  // by 03:00+02:00.
  const auto changeIn = [&](month name) { return sys_days(thisYear / name / Sunday[last]) + 1h; };
  const hours offset = date >= changeIn(March) && date < changeIn(October) ? 2h : 1h;
  return fmt::format("{:%FT%R}+{:02}:00", fmt::gmtime(system_clock::to_time_t(date + offset)), offset.count());
}

}  // namespace server
