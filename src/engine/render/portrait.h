// A picture of a figure by itself, lit and antialiased. It opens OpenGL, so ask only when it is about to be drawn.
#pragma once

#include "engine/render/image.h"

namespace engine {

class Object;

enum class Framing { Bust, Figure };

struct PortraitStyle {
  glm::ivec2 pixels{256};
  Framing framing = Framing::Bust;
  float turn = 25;  ///< Degrees from full face.
  float zoom = 1;
  /// A round gradient behind the figure; transparent unless given.
  Color inner{0, 0, 0, 0};
  Color outer{0, 0, 0, 0};
  bool matched = false;  ///< Takes the gradient from the figure's own colours instead.
};

/// The models on and below `subject`, which faces its own +z and may be a template. Children that are switched
/// off are left out.
Bitmap RenderPortrait(const Object& subject, const PortraitStyle& style = {});

}  // namespace engine
