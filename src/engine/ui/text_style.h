// What decides where the glyphs of a text stand.
#pragma once

#include "engine/base/math.h"

namespace engine::ui {

enum class FontFamily { Body, Serif };

struct TextStyle {
  FontFamily family = FontFamily::Body;
  float size = 28;
  float minSize = 0;  ///< 0: it never shrinks.
  bool bold = false;
  bool italic = false;
  bool wrap = false;
  bool ellipsis = false;
  Vec2 align{0.5f};  ///< Fractions from the bottom left.
  float lineSpacing = 1;
  float letterSpacing = 0;
};

}  // namespace engine::ui
