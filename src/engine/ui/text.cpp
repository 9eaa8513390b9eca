/*
 * Holds a string with its style, lays it out when needed and paints the glyphs. Two layouts are
 * cached: Glyphs makes one for the painted box, PreferredSize one of unlimited height for
 * measuring. Once either exists, a change to the value or the style must be followed by Changed,
 * or the old glyphs stay. Paint draws shadow, outline and fill from the same layout.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <limits>

#include "engine/scene/scene_builder.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

const RegisterComponent<Text> registration("text");

/// A data file breaks lines with "\n"; its own line ends and indents count as one blank.
std::string Reflowed(std::string_view written) {
  std::string text;
  for (const std::string_view line : Split(written, "\n")) {
    // No blank follows a written "\n", or the new line would begin with it.
    if (!text.empty() && !text.ends_with("\\n")) text += ' ';
    text += line;
  }
  // Comes after the joining, because until then real line ends still mean a blank.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

float Brightness(Vec3 color) { return glm::dot(color, Vec3{0.3f, 0.59f, 0.11f}); }

/// Turns the colour up to full strength, and adds white if that is not yet enough.
Vec4 Brightened(Vec4 color, float least) {
  if (Brightness(color) >= least) return color;
  // The floor of 1e-3 keeps black from dividing by zero. Dark red (0.2, 0, 0) with a least of 0.5
  // first becomes (1, 0, 0), of brightness 0.3. It then gets 0.2 / 0.7 = 0.29 of white, which
  // brings it to 0.5.
  const Vec3 full = Vec3{color} / std::max({color.r, color.g, color.b, 1e-3f});
  const float brightness = Brightness(full);
  const float white = brightness < least ? (least - brightness) / (1 - brightness) : 0;
  return {glm::mix(full, Vec3{1}, white), color.a};
}

/// Paints every glyph once; `colorAt` is given the glyph and a point of the room.
void PaintGlyphs(Painter& painter, const TextLayout& layout, Vec2 corner, float outline, auto colorAt) {
  // Baselines lie on whole pixels and pens on thirds, which is both sharp and evenly spaced.
  constexpr float phases = 3;
  const float density = painter.Density();
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.code == ' ') continue;
    const Vec2 exact = (corner + glyph.pen) * density;
    // At 10.4 pixels this gives 10.33: the pen stands on pixel 10 and the glyph is asked for with
    // a shift of 0.33. So a glyph needs at most three versions across.
    const float x = std::round(exact.x * phases) / phases;
    const Vec2 pen{std::floor(x), std::round(exact.y)};
    const Region& region =
        painter.Glyph(*glyph.font, glyph.code, {glyph.fontSize * density, x - pen.x, outline * density, glyph.slanted});
    const Box box{(pen + region.pixels.min) / density, (pen + region.pixels.max) / density};
    Painter::CornerColors colors;
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = colorAt(glyph, box.At(Painter::corners[i]) - corner);
    painter.Quad(box, region, colors);
  }
}

}  // namespace

void Text::Load(const Node& node) {
  Graphic::Load(node);
  _value = Reflowed(node.Get("value", node.Text()));
  _style.family = node.Choose("font", _style.family, {{"body", FontFamily::Body}, {"serif", FontFamily::Serif}});
  _style.align = ReadAlignment(node, "align", _style.align);
  node.Read("font-size", _style.size);
  node.Read("min-size", _style.minSize);
  node.Read("bold", _style.bold);
  node.Read("italic", _style.italic);
  node.Read("wrap", _style.wrap);
  node.Read("ellipsis", _style.ellipsis);
  node.Read("line-spacing", _style.lineSpacing);
  node.Read("letter-spacing", _style.letterSpacing);
  node.Read("outline", _outline);
  node.Read("min-brightness", _minBrightness);
  node.Read("outline-width", _outlineWidth);
  node.Read("shadow", _shadow);
  node.Read("shadow-offset", _shadowOffset);
}

std::string Text::Plain() const {
  std::u32string plain;
  for (const StyledCharacter& character : ReadCharacters(_value, _literal)) plain += character.code;
  return EncodeUtf8(plain);
}

void Text::Set(std::string_view value, bool literal) {
  // The same characters can read differently as markup and as literal text, so a change of the
  // flag counts too.
  if (value == _value && literal == _literal) return;
  _value = value;
  _literal = literal;
  Changed();
}

void Text::Changed() {
  _layout.reset();
  _preferred.reset();
  // A rectangle that fits its content takes its size from this text, so it has to hear of the
  // change.
  if (Rect& rect = Area(); rect.FitsContent()) rect.ContentChanged();
}

const TextLayout& Text::Glyphs() const {
  const Vec2 room = PaintedBox().Size();
  // The size is a difference of two corners, so it may wobble.
  constexpr float wobble = 0.01f;
  if (!_layout || glm::distance(_layout->room, room) > wobble) {
    _layout = std::make_shared<const TextLayout>(LayOutText(ReadCharacters(_value, _literal), _style, room));
  }
  return *_layout;
}

std::optional<Vec2> Text::PreferredSize(float width) const {
  const Vec2 room{width - Pad().Total().x, std::numeric_limits<float>::infinity()};
  // Compared exactly, unlike in Glyphs: both heights are infinite, and the distance between them
  // would be NaN.
  if (!_preferred || _preferred->room != room) {
    _preferred = std::make_shared<const TextLayout>(LayOutText(ReadCharacters(_value, _literal), _style, room));
  }
  // The padding was taken off the width before breaking lines, and is put back here.
  return _preferred->bounds.Size() + Pad().Total();
}

void Text::Paint(Painter& painter) const {
  const float alpha = GetColor().a;
  if (_value.empty() || alpha <= 0) return;
  const TextLayout& layout = Glyphs();
  const Box box = PaintedBox();
  const Vec2 corner = box.min - Vec2{_scroll.value_or(0), 0};
  // The shadow gets this width as well, so it matches the outlined shape.
  const float outline = _outline.a > 0 ? _outlineWidth : 0;

  const auto plain = [&](Color color) {
    return [rgba = color.WithAlpha(color.a * alpha).Rgba()](const PlacedGlyph&, Vec2) { return rgba; };
  };
  const auto own = [&](const PlacedGlyph& glyph, Vec2 point) {
    // A colour from the markup wins over the text's own. It is faded by the text's alpha: 0.8 at
    // half alpha gives 0.4.
    const Vec4 color =
        glyph.color ? glyph.color->WithAlpha(glyph.color->a * alpha).Rgba() : ColorAt(layout.ink.FractionOf(point));
    return Brightened(color, _minBrightness);
  };
  // Each pass covers the whole text before the next begins, so no glyph's outline lies over its
  // neighbour's fill.
  const auto paint = [&] {
    if (_shadow.a > 0) PaintGlyphs(painter, layout, corner + painter.Snap(_shadowOffset), outline, plain(_shadow));
    if (outline > 0) PaintGlyphs(painter, layout, corner, outline, plain(_outline));
    PaintGlyphs(painter, layout, corner, 0, own);
  };
  if (_scroll && layout.overflows) return painter.Clipped(box, paint);
  paint();
}

}  // namespace engine::ui
