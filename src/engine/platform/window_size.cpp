#include "engine/platform/window_size.h"

#include "engine/platform/input.h"

namespace engine {
namespace {

/// Below this many pixels, text is hard to read.
constexpr float smallestTextPixels = 11;
/// Of the usable area, the rest being left for the window's frame and the desktop around it.
constexpr float share = 0.9f;
const glm::ivec2 largestDefault{1280, 720};
/// What a window manager's frame may take: a border on each side, a title bar and a bottom edge.
const glm::ivec2 frame{16, 32};
/// Whole pixels on both sides of the canvas's shape.
const glm::ivec2 step{16, 9};

/// The largest multiple of `step` within `room`.
glm::ivec2 FitShape(Vec2 room) {
  const Vec2 steps = room / Vec2{step};
  return step * static_cast<int>(std::floor(std::min(steps.x, steps.y)));
}

}  // namespace

WindowSizes ChooseWindowSizes(glm::ivec2 usable, glm::ivec2 asked) {
  const auto legible = glm::ivec2(glm::ceil(Input::referenceSize * (smallestTextPixels / smallestTextUnits)));
  // A screen too small for legible text still shows the whole window, frame and all.
  const glm::ivec2 least = glm::max(glm::min(legible, FitShape(Vec2{glm::max(usable - frame, 1)})), 1);
  if (asked.x > 0 && asked.y > 0) return {glm::max(asked, least), least};
  // Legible text comes before the margin.
  return {glm::max(glm::min(FitShape(Vec2{usable} * share), largestDefault), least), least};
}

}  // namespace engine
