/*
 * Adds the zone's current offset to the UTC seconds: 7200 at UTC+2.
 */
#include "game/core/date_time.h"

#include <ctime>

namespace game {

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace game
