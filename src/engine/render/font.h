// One font file: it measures characters and draws them. Needs no window. Main thread only.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/image.h"

namespace engine {

struct GlyphOptions {
  float pixels;       ///< The font size.
  float shift = 0;    ///< A fraction of a pixel to the right.
  float outline = 0;  ///< Fattens the glyph by this many pixels all round.
  bool slanted = false;
};

struct GlyphBitmap {
  Bitmap bitmap;         ///< White, with a clear margin; empty for a blank.
  glm::ivec2 corner{0};  ///< Its top left, right of and above the pen.
};

/// Measures are fractions of the font size, and the same at every size.
class Font {
 public:
  /// Throws when the file cannot be read.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  bool Has(char32_t character) const;
  float Advance(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;
  GlyphBitmap Draw(char32_t character, GlyphOptions options) const;

 private:
  struct Face;

  std::unique_ptr<Face> _face;
};

}  // namespace engine
