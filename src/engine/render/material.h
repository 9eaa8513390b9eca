// What sets one copy of a model apart from another. A plain value.
// Attributes: dye="#RRGGBB" glow="0" saturation="1" tint="#FFFFFF".
#pragma once

#include "engine/base/math.h"

namespace engine {

class Node;

struct Material {
  static Material Read(const Node& node);

  Color dye{1, 1, 1, 0};  ///< Recolours the shapes that take dye; its alpha is how much.
  float glow = 0;         ///< At 1 the whole model ignores the light.
  float saturation = 1;   ///< At 0 it is grey, like stone.
  Color tint;             ///< Multiplies everything; with alpha below 1 the model is seen through.

  bool operator==(const Material&) const = default;
};

}  // namespace engine
