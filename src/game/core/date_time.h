// Dates as a wall clock shows them, without a time zone.
#pragma once

#include <chrono>

namespace game {

using DateTime = std::chrono::local_seconds;
using TimeSpan = std::chrono::duration<double>;

/// The device's local date and time.
DateTime LocalNow();

}  // namespace game
