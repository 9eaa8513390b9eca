/*
 * Turns styled characters into placed glyphs. LayOutText breaks them into lines, breaks them again
 * at smaller sizes while they overflow and the style allows it, then cuts off what is left over if
 * an ellipsis is wanted. Until then pens count from the start of their own line; Place moves them
 * into the room, where y grows upwards and the first line is at the top. There is at least one
 * line, even for no characters, and the code relies on it.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/render/font.h"

namespace engine::ui {
namespace {

// Fractions of the font size.
constexpr float lineHeight = 1.2f;
constexpr float baseline = 0.945f;  // Below the top of the line, so that capitals stand in its middle.
// The part of the first line's top and the last line's bottom that may stick out of the room
// without counting as overflow.
constexpr float air = 0.12f;

constexpr float tolerance = 0.5f;
constexpr char32_t ellipsis = U'…';

struct Typeface {
  const char* regular;
  const char* bold;
  float scale;  ///< Evens out the heights of the capitals.
};

/// In the order of FontFamily, then the one for the characters that those lack.
constexpr Typeface typefaces[] = {
    {"truetype/quicksand/Quicksand-Medium.ttf", "truetype/quicksand/Quicksand-Bold.ttf", 1},
    {"opentype/linux-libertine/LinLibertine_RZ.otf", "opentype/linux-libertine/LinLibertine_RB.otf", 1.08f},
    {"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf", 0.95f},
};
constexpr std::size_t fallbackFace = std::size(typefaces) - 1;

const Font& FontOf(std::size_t face, bool bold) {
  static std::array<std::optional<Font>, std::size(typefaces) * 2> fonts;
  // Regular and bold alternate, so bold of face 1 is at index 3. Fonts are opened on first use and
  // never move, which keeps the pointers in PlacedGlyph valid.
  std::optional<Font>& font = fonts[face * 2 + bold];
  const std::string_view file = bold ? typefaces[face].bold : typefaces[face].regular;
  if (!font) font.emplace(std::filesystem::path("/usr/share/fonts") / file);
  return *font;
}

PlacedGlyph MakeGlyph(const StyledCharacter& character, const TextStyle& style, float scale) {
  // Other control characters, such as tabs, become blanks; BreakLines has already dealt with line
  // breaks.
  const char32_t code = character.code < ' ' ? ' ' : character.code;
  const bool bold = style.bold || character.bold;
  auto face = static_cast<std::size_t>(style.family);
  if (!FontOf(face, bold).Has(code)) face = fallbackFace;
  const float size = character.size.value_or(style.size) * scale;
  // Both sizes are kept: serif at 40 is drawn at 43.2, but its line is as high as for 40, so
  // mixing typefaces does not shift the lines.
  PlacedGlyph glyph{
      code, &FontOf(face, bold), size, size * typefaces[face].scale, style.italic || character.italic, character.color};
  glyph.advance = glyph.font->Advance(code) * glyph.fontSize + style.letterSpacing;
  return glyph;
}

struct Line {
  std::vector<PlacedGlyph> glyphs;
  float emptySize;

  /// Without the blanks at its end.
  float Width() const {
    const auto last = std::find_if(glyphs.rbegin(), glyphs.rend(), [](const auto& glyph) { return glyph.code != ' '; });
    return last == glyphs.rend() ? 0 : last->pen.x + last->advance;
  }

  // An empty line has no glyphs to measure, yet must take up height.
  float Size() const { return glyphs.empty() ? emptySize : std::ranges::max(glyphs, {}, &PlacedGlyph::size).size; }

  void Append(PlacedGlyph glyph) {
    // The pen is worked out afresh from the glyph before it, so glyphs can be appended to another
    // line, as SplitOff does.
    glyph.pen.x = 0;
    if (!glyphs.empty()) {
      const PlacedGlyph& last = glyphs.back();
      const float kerning = last.font == glyph.font ? glyph.font->Kerning(last.code, glyph.code) : 0;
      glyph.pen.x = last.pen.x + last.advance + kerning * glyph.fontSize;
    }
    glyphs.push_back(glyph);
  }

  /// Gives up its last word, or its last character if it has only one word.
  Line SplitOff() {
    const auto blank =
        std::find_if(glyphs.rbegin(), glyphs.rend(), [](const auto& glyph) { return glyph.code == ' '; });
    // base() is the place just after the last blank, so the blank stays behind: "ab cde" keeps "ab
    // " and gives up "cde".
    const auto start = blank == glyphs.rend() ? glyphs.end() - 1 : blank.base();
    Line rest{{}, emptySize};
    for (auto glyph = start; glyph != glyphs.end(); ++glyph) rest.Append(*glyph);
    glyphs.erase(start, glyphs.end());
    return rest;
  }
};

using Lines = std::vector<Line>;

Lines BreakLines(std::span<const StyledCharacter> characters, const TextStyle& style, float scale, float width) {
  const Line empty{{}, style.size * scale};
  Lines lines{empty};
  for (const StyledCharacter& character : characters) {
    if (character.code == '\n') {
      lines.push_back(empty);
      continue;
    }
    Line& line = lines.back();
    line.Append(MakeGlyph(character, style, scale));
    // Blanks may hang over the edge, as Width leaves them out. A lone glyph stays however narrow
    // the room is, since splitting it off would leave an empty line.
    const bool breaks = style.wrap && character.code != ' ' && line.glyphs.size() > 1;
    if (breaks && line.Width() > width + tolerance) lines.push_back(line.SplitOff());
  }
  return lines;
}

Vec2 Extent(const Lines& lines, const TextStyle& style) {
  Vec2 extent{0};
  for (const Line& line : lines) {
    extent.x = std::max(extent.x, line.Width());
    // Line spacing applies between lines, not after the last. Two lines of size 20 with a spacing
    // of 1.5 take 36 + 24 = 60.
    extent.y += line.Size() * lineHeight * (&line == &lines.back() ? 1 : style.lineSpacing);
  }
  return extent;
}

glm::bvec2 Overflow(const Lines& lines, const TextStyle& style, Vec2 room) {
  // One line of size 20 is 24 high but has 4.8 to spare, so it fits a room of 20.
  const Vec2 spare{0, (lines.front().Size() + lines.back().Size()) * air};
  return glm::greaterThan(Extent(lines, style) - spare, room + tolerance);
}

void CutOff(Lines& lines, const TextStyle& style, float scale, Vec2 room) {
  const std::size_t count = lines.size();
  while (lines.size() > 1 && Overflow(lines, style, room).y) lines.pop_back();
  for (Line& line : lines) {
    // The last line left must show that others are gone, even if it is short enough itself.
    const bool lostLines = &line == &lines.back() && lines.size() < count;
    if (!lostLines && line.Width() <= room.x + tolerance) continue;
    PlacedGlyph dots = MakeGlyph({ellipsis}, style, scale);
    auto& glyphs = line.glyphs;
    while (!glyphs.empty() && (glyphs.back().code == ' ' || line.Width() + dots.advance > room.x)) glyphs.pop_back();
    // The dots take the colour of the last glyph kept. In a very narrow room no glyph is left and
    // they stand alone.
    if (!glyphs.empty()) dots.color = glyphs.back().color;
    line.Append(dots);
  }
}

TextLayout Place(const Lines& lines, const TextStyle& style, Vec2 room) {
  const Vec2 extent = Extent(lines, style);
  // An unlimited side has no middle or far edge: the product would be infinite, or NaN for an
  // alignment of 0. There the corner is 0. Otherwise 60 centred in 100 starts at 20.
  const Vec2 corner = glm::mix((room - extent) * style.align, Vec2{0}, glm::isinf(room));
  TextLayout layout{.room = room, .bounds = {corner, corner + extent}};
  layout.ink = layout.bounds.Inset({0, lines.front().Size() * air, 0, lines.back().Size() * air});
  layout.overflows = glm::any(Overflow(lines, style, room));
  float top = layout.bounds.max.y;
  for (const Line& line : lines) {
    // Aligns each line within the widest one, whose own place in the room is already in `corner`.
    const Vec2 start{corner.x + (extent.x - line.Width()) * style.align.x, top - line.Size() * baseline};
    for (const PlacedGlyph& glyph : line.glyphs) layout.glyphs.emplace_back(glyph).pen += start;
    top -= line.Size() * lineHeight * style.lineSpacing;
  }
  return layout;
}

}  // namespace

TextLayout LayOutText(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 room) {
  float size = style.size;
  Lines lines = BreakLines(characters, style, 1, room.x);
  while (style.minSize > 0 && size > style.minSize && glm::any(Overflow(lines, style, room))) {
    // Sizes go down by one and end exactly at the least: from 20 to 17.5 they are 19, 18, 17.5.
    // Lines are broken anew each time, since smaller glyphs wrap elsewhere.
    size = std::max(size - 1, style.minSize);
    lines = BreakLines(characters, style, size / style.size, room.x);
  }
  // After the shrinking, so that text is lost only if the least size is still too large.
  if (style.ellipsis) CutOff(lines, style, size / style.size, room);
  return Place(lines, style, room);
}

}  // namespace engine::ui
