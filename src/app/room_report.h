// What the driver tells about an online match, so that a test can compare what several players see.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace app {

/// The room's phase, round and master, the seats' records and the hero pool, as this player has them now.
nlohmann::ordered_json RoomReport();

/// From now until the world ends, keeps such a report of the moment at which each online shop opens.
void WatchShops();
/// Those that have been kept since the last call.
nlohmann::ordered_json TakeShopReports();

}  // namespace app
