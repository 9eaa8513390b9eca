// The device's battery.
#pragma once

#include <optional>

namespace engine {

struct Battery {
  float level;  ///< From 0 to 1.
  bool charging;
};

/// Empty on a device without one. Asks the system, so not for every frame.
std::optional<Battery> ReadBattery();

}  // namespace engine
