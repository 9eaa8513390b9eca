/*
 * Pictures come from the current Renderer, which is made on first use if there is none, and are
 * read back as bitmaps with their alpha set to 255.
 */
#include "engine/render/picture.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Bitmap Opaque(Bitmap bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::channels) bitmap.pixels[alpha] = 255;
  return bitmap;
}

}  // namespace

Bitmap TakeScreenshot() { return Opaque(Renderer::Current().DrawWorld(Quality::Fine).Read()); }

Bitmap TakeLivePicture() {
  Renderer& renderer = Renderer::Current();
  return Opaque(renderer.DrawWorld(renderer.LiveQuality()).Read());
}

void PrepareOverlay() {
  Overlay overlay{.mostCostlySprites = 0};
  World::Current().System<OverlayPainters>().onPaint(overlay);
}

PictureStats DrawUnseenPicture() {
  Renderer& renderer = Renderer::Current();
  renderer.DrawLive();
  // Without this wait a timing would cover little more than handing the commands to the driver.
  glFinish();
  return renderer.Stats();
}

}  // namespace engine
