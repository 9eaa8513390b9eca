// Breaks a text into lines and places its glyphs. The result is the same at every screen size.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/markup.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_style.h"

namespace engine {
class Font;
}

namespace engine::ui {

struct PlacedGlyph {
  char32_t code;
  const Font* font;
  float size;      ///< As the text asks for it.
  float fontSize;  ///< What makes this font look that large.
  bool slanted;
  std::optional<Color> color;
  float advance = 0;
  Vec2 pen{0};  ///< On the baseline, from the bottom left of the room.
};

struct TextLayout {
  Vec2 room{0};
  std::vector<PlacedGlyph> glyphs;
  Box bounds;  ///< Of the lines.
  Box ink;     ///< The same without the air above and below.
  bool overflows = false;
};

/// `room` may be endless, when only the size is wanted.
TextLayout LayOutText(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 room);

}  // namespace engine::ui
