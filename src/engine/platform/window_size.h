// How large the game's window opens, and how small it may become, for the part of the desktop that windows may use.
#pragma once

#include "engine/base/math.h"

namespace engine {

/// No shown text is smaller than this, in canvas units; the UI's lint holds every screen to it.
constexpr float smallestTextUnits = 22;

struct WindowSizes {
  glm::ivec2 size;
  /// The window is kept at least this large, so that the smallest text stays legible where the desktop has room.
  glm::ivec2 least;
};

/// The largest picture of the canvas's shape that leaves a margin of the usable area, at most 1280x720; `asked`, when
/// not zero, is taken as it is but for the least size.
WindowSizes ChooseWindowSizes(glm::ivec2 usable, glm::ivec2 asked = {});

}  // namespace engine
