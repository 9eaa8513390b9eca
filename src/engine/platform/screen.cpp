/*
 * Asks SDL for the first display's diagonal DPI, falling back to 96.
 */
#include "engine/platform/screen.h"

#include <SDL.h>

namespace engine {

float ScreenDpi() {
  constexpr float usualDpi = 96;
  float dpi = 0;
  return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : usualDpi;
}

}  // namespace engine
