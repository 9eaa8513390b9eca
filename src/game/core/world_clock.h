// Reads the answer of the world-clock service.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/date_time.h"

namespace game {

/// The date in `mycallback({"currentDateTime":"2019-05-06T12:34+02:00"});`, as written: the offset is dropped.
/// A value without an offset gives that day's midnight. Empty for anything malformed.
std::optional<DateTime> ParseWorldClock(std::string_view answer);

}  // namespace game
