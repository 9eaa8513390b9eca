/*
 * Asks SDL for the power state and charge, and returns nothing when there is no battery or either
 * of them is unknown.
 */
#include "engine/platform/battery.h"

#include <SDL.h>

namespace engine {

std::optional<Battery> ReadBattery() {
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0) return std::nullopt;
  // SDL has a separate state for a full battery on mains, which counts as not charging here.
  return Battery{.level = static_cast<float>(percent) / 100, .charging = state == SDL_POWERSTATE_CHARGING};
}

}  // namespace engine
