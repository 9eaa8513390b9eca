// Pictures of the current world, made with or without a window. OpenGL is opened when the first is asked for;
// where it cannot be, these throw std::runtime_error with a line for the user.
#pragma once

#include "engine/render/image.h"

namespace engine {

/// Pixels from the bottom left, `min` inside and `max` just beyond.
struct PixelBox {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  glm::ivec2 Size() const { return glm::max(max - min, 0); }
  long Area() const { return static_cast<long>(Size().x) * Size().y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  PixelBox Intersect(PixelBox other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  PixelBox Union(PixelBox other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  PixelBox Grown(int pixels) const { return {min - pixels, max + pixels}; }
  PixelBox Moved(glm::ivec2 by) const { return {min + by, max + by}; }
  bool operator==(const PixelBox&) const = default;
};

struct PictureStats {
  int drawCalls = 0;
  int triangles = 0;
  /// The part of the picture that was painted anew; without a graphics card only what changed is.
  double repainted = 1;
};

/// The scene and its overlay, antialiased, at the size that Input has for the screen.
Bitmap TakeScreenshot();
/// The same as the window would show it on this machine: plainer where there is no graphics card, and with new
/// scenery not yet smoothed.
Bitmap TakeLivePicture();

/// Paints the glyphs and sprites that the next picture will need, but no portraits. It leaves OpenGL alone.
void PrepareOverlay();

/// Draws off screen just what the window would on this machine, and waits until it is done. For measuring.
PictureStats DrawUnseenPicture();

}  // namespace engine
