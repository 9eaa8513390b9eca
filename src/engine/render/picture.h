// Pictures of the current world, made with or without a window. OpenGL is opened when the first is asked for;
// where it cannot be, these throw std::runtime_error with a line for the user.
#pragma once

#include "engine/render/image.h"

namespace engine {

struct PictureStats {
  int drawCalls = 0;
  int triangles = 0;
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
