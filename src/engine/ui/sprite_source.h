// What stands behind a Sprite: how to draw it, and how it may be stretched.
#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

struct SpriteSource {
  std::string name;
  Sprite::Generator draw;
  Vec2 size{1};  ///< As authored, in canvas units.
  Insets slice;  ///< The border that does not stretch.
  bool keepsAspect = false;
  bool isCostly = false;  ///< Drawn at few sizes.
  int mostPixels = 1024;  ///< Along either side. Soft pictures need few.

  bool IsSliced() const { return slice.Total() != Vec2{0}; }
};

}  // namespace engine::ui
