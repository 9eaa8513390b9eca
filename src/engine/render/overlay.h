// Flat triangles drawn over the scene: what the UI hands to the renderer for each picture.
#pragma once

#include <cstdint>
#include <limits>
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
  static constexpr int unlimited = std::numeric_limits<int>::max();

  /// How many portraits and the like may be drawn anew for this picture. The rest wait for a later one.
  int mostCostlySprites = unlimited;
  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<OverlayBatch> batches;
  /// The first vertex of each shape: a fan of triangles about it, which lies in one batch. Every triangle is in one.
  std::vector<std::uint32_t> shapes;
  /// What is shown at the top of each canvas: its pages and popups.
  std::vector<const void*> screens;
  /// Shapes that hide what is behind them wholly within a box: left, bottom, right and top in canvas units.
  struct Cover {
    Vec4 box;
    std::uint32_t shape;
  };
  std::vector<Cover> opaque;
};

/// The world system that the renderer asks for the overlay, before it draws anything else of a picture.
struct OverlayPainters {
  Event<Overlay&> onPaint;
};

}  // namespace engine
