// Flat triangles drawn over the scene: what the UI hands to the renderer for each picture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/image.h"

namespace engine {

struct OverlayVertex {
  Vec2 position;  ///< Canvas units from the bottom left.
  Vec2 uv;        ///< From the top left of the texture.
  Vec4 color;     ///< Multiplies the texture.
};

/// Consecutive triangles that share a texture and a clip rectangle: one draw call.
struct OverlayBatch {
  Texture* texture;
  Vec4 clip;  ///< Left, bottom, right and top in canvas units.
  std::uint32_t indexCount;
};

struct Overlay {
  /// More pictures follow at once, so what is slow to paint may wait for them.
  bool hurried = false;
  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<OverlayBatch> batches;
};

/// The world system that the renderer asks for the overlay, before it draws anything else of a picture.
struct OverlayPainters {
  Event<Overlay&> onPaint;
};

}  // namespace engine
