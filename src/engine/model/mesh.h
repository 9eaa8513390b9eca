// Triangles ready for drawing. Nothing here needs a window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Vertex {
  Vec3 position;  ///< In the model's frame, at rest.
  Vec3 normal;
  std::array<std::uint8_t, 4> color;
  std::uint8_t bone;   ///< Pieces are rigid: one bone each.
  std::uint8_t glow;   ///< 255 ignores the light.
  std::uint8_t shine;  ///< 255 is polished metal.
  std::uint8_t dye;    ///< 255 takes the colour of the renderer's material in full.
};

/// Front faces are those whose normal is cross(b - a, c - a).
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Vec3 min{0};
  Vec3 max{0};
};

}  // namespace engine
