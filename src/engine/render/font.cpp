/*
 * Measures and draws the characters of one font file, which is opened twice: by HarfBuzz for
 * advances and kerning and by FreeType for pictures. Measures are fractions of the font's size, so
 * they hold for any size, while drawing takes sizes in pixels. Kerning is worked out once per pair
 * and remembered.
 */
#include "engine/render/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>

#include <unordered_map>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType takes lengths in 64ths of a pixel, so 12.5 pixels are 800, and matrices in 16.16 fixed
// point.
constexpr float subpixels = 64;
constexpr FT_Fixed fixedOne = 0x10000;
// A point 10 above the baseline moves 2 to the right.
constexpr FT_Fixed slant = fixedOne / 5;

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Makes white pixels with the coverage as alpha and a clear border of one pixel: a glyph of 5 by 7
// becomes 7 by 9, and its place moves one left and one up to match. A glyph without pixels, such
// as a space, gives an empty result.
GlyphBitmap WithMargin(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  if (coverage.width == 0 || coverage.rows == 0) return {};
  Bitmap bitmap{.size = {coverage.width + 2, coverage.rows + 2}};
  bitmap.pixels.assign(bitmap.size.x * bitmap.size.y * 4, 255);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const bool inside = x > 0 && y > 0 && x < bitmap.size.x - 1 && y < bitmap.size.y - 1;
      // Rows are found by the pitch, which may be more than the width.
      bitmap.pixels[(y * bitmap.size.x + x) * 4 + 3] = inside ? coverage.buffer[(y - 1) * coverage.pitch + x - 1] : 0;
    }
  }
  return {std::move(bitmap), {glyph.left - 1, glyph.top + 1}};
}

}  // namespace

/// HarfBuzz measures, because it knows the kerning tables; FreeType draws.
struct Font::Face {
  // Declared first and so released last, after the stroker that was made from it.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  // Needs no owner, since closing the library closes its faces.
  FT_Face outlines = nullptr;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Owned<hb_font_t, hb_font_destroy> metrics;
  std::unordered_map<std::uint64_t, float> kerning;

  hb_codepoint_t Glyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(metrics.get(), character, &glyph);
    return glyph;
  }

  // A new HarfBuzz font measures in the font's own units: 512 of 2048 to the em is 0.25.
  float ToFraction(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Init_FreeType(&library);
  _face->library.reset(library);
  if (FT_New_Face(library, file.c_str(), 0, &_face->outlines) != 0 || FT_Stroker_New(library, &stroker) != 0) {
    throw std::runtime_error(fmt::format("The font {} cannot be read; ./play.sh installs it", file.string()));
  }
  _face->stroker.reset(stroker);
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  // The font keeps its own references to the face and, through it, the blob, so the local owners
  // may let go.
  _face->metrics.reset(hb_font_create(face.get()));
}

// Defined here because Face is complete only in this file.
Font::~Font() = default;

bool Font::Has(char32_t character) const { return _face->Glyph(character) != 0; }

float Font::Advance(char32_t character) const {
  return _face->ToFraction(hb_font_get_glyph_h_advance(_face->metrics.get(), _face->Glyph(character)));
}

// Kerning is the first advance within the pair less the character's advance alone: 0.55 against
// 0.6 gives -0.05. Though const, this writes to the cache, so two threads must not call it at
// once.
float Font::Kerning(char32_t left, char32_t right) const {
  const auto [entry, isNew] = _face->kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
  if (!isNew) return entry->second;

  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const std::uint32_t pair[] = {left, right};
  hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
  hb_buffer_guess_segment_properties(buffer.get());
  // Set after the guess, which might choose right to left and put the other character first.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(_face->metrics.get(), buffer.get(), &noLigatures, 1);
  unsigned count = 0;
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // If the two do not come out as two glyphs, the stored 0 stands.
  if (count == 2) entry->second = _face->ToFraction(places[0].x_advance) - Advance(left);
  return entry->second;
}

GlyphBitmap Font::Draw(char32_t character, GlyphOptions options) const {
  const FT_Face face = _face->outlines;
  FT_Matrix shear{fixedOne, options.slanted ? slant : 0, 0, fixedOne};
  FT_Vector shift{std::lround(options.shift * subpixels), 0};
  FT_Set_Char_Size(face, 0, std::lround(options.pixels * subpixels), 0, 0);
  // The face keeps its size and transform between calls, so both are set before each load.
  FT_Set_Transform(face, &shear, &shift);
  FT_Glyph glyph = nullptr;
  // Embedded bitmaps are refused because the stroker needs outlines.
  if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (options.outline > 0) {
    FT_Stroker_Set(_face->stroker.get(), std::lround(options.outline * subpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its stroke and frees the old one.
    FT_Glyph_Stroke(&glyph, _face->stroker.get(), true);
  }
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Ownership begins only here, because stroking and rendering swap the pointer. If rendering
  // fails, this still frees the unrendered glyph, which must not be read as a bitmap.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
  return drawn ? WithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace engine
