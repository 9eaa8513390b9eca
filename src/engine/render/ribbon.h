// The look that lines and trails share: a textured strip that is turned to the camera.
#pragma once

#include <span>

#include "engine/render/brush.h"
#include "engine/render/ramp.h"

namespace engine {

class DrawList;

struct Ribbon {
  void Read(const Node& node);
  bool Animate(std::string_view property, Vec4 value);
  /// `points` are in the world, and `offset` shifts the texture, in tiles.
  void Draw(DrawList& list, std::span<const Vec3> points, float scale, float offset) const;

  Brush brush{.texture = Brush::TextureNamed("beam")};
  Ramp width{Vec4{0.2f}};
  Ramp color;
  Color tint;
  float widthFactor = 1;
  float tile = 0;  ///< 0 stretches the texture over the whole length.
};

}  // namespace engine
