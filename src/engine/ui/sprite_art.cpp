/*
 * Makes the drawing functions behind sprites, from files and from icon paths. A PNG is decoded at
 * once and handed out at its own size, whereas SVG files and icons keep their text and are
 * rendered by DrawSvg at the size asked for on each call. The functions capture copies of what
 * they need, since they outlive the calls that make them. An icon with a frame draws both at one
 * size and lays the icon on top.
 */
#include "engine/ui/sprite_art.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/base/file.h"
#include "engine/data/node.h"
#include "engine/render/image_file.h"
#include "engine/ui/icon_set.h"

namespace engine::ui {
namespace {

constexpr float outlineWidth = 30;
constexpr float fullByte = 255;

/// Draws what stands inside an <svg> element, stretched over `pixels`.
Bitmap DrawSvg(std::string_view content, Vec4 viewBox, glm::ivec2 pixels) {
  // There is no closing tag here, so `content` must end with its own. A file's text does, being
  // cut just after its root's opening tag; DrawIcon appends one. Other attributes of the file's
  // root do not reach the drawing.
  return DecodeImage(fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}">{})", pixels.x, pixels.y,
                                 viewBox.x, viewBox.y, viewBox.z, viewBox.w, content));
}

template <class T>
bool ReadAttribute(std::string_view tag, std::string_view name, T& value) {
  using engine::Parse;
  // A plain text search: the attribute needs double quotes and no blanks around the equals sign.
  // If it is missing, `value` keeps its default.
  const std::string opening = fmt::format("{}=\"", name);
  const std::size_t at = tag.find(opening);
  if (at == tag.npos) return false;
  tag.remove_prefix(at + opening.size());
  return Parse(tag.substr(0, tag.find('"')), value);
}

std::string Swapped(std::string_view text, const ColorSwaps& swaps) {
  std::string result;
  while (!text.empty()) {
    // One pass over the source, never over what was put in, so two colours can trade places. The
    // first matching pair wins, so a longer text must be listed before one that it starts with.
    const auto swap = std::ranges::find_if(swaps, [&](const auto& pair) { return text.starts_with(pair.first); });
    result += swap == swaps.end() ? text.substr(0, 1) : swap->second;
    text.remove_prefix(swap == swaps.end() ? 1 : swap->first.size());
  }
  return result;
}

std::string Hex(Color color) {
  // Clamped so that each channel fits two digits: 0.2 becomes 51, written 33. Alpha is dropped,
  // which is why the outline passes its own as stroke-opacity.
  const glm::ivec4 bytes = glm::round(glm::clamp(color.Rgba(), 0.0f, 1.0f) * fullByte);
  return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Bitmap DrawIcon(std::string_view path, const IconStyle& style, glm::ivec2 pixels) {
  std::string content =
      fmt::format(R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0.1" stop-color="{}"/>)"
                  R"(<stop offset="0.9" stop-color="{}"/></linearGradient>)",
                  Hex(style.top), Hex(style.bottom));
  float margin = 0;
  if (style.outline.a > 0) {
    // Half the stroke lies outside the path, so the view grows by 15 on each side to keep it from
    // being cut off. The fill is painted later and covers the inner half.
    margin = outlineWidth / 2;
    content += fmt::format(R"(<path fill="none" stroke="{}" stroke-opacity="{}" stroke-width="{}" )"
                           R"(stroke-linejoin="round" d="{}"/>)",
                           Hex(style.outline), style.outline.a, outlineWidth, path);
  }
  // Widens the view to iconSide / scale, so at 0.7 the icon takes up 70% of the width. This
  // replaces the outline's margin.
  if (!style.frame.empty()) margin = iconSide * (1 / style.scale - 1) / 2;
  content += fmt::format(R"svg(<path fill="url(#g)" d="{}"/></svg>)svg", path);
  return DrawSvg(content, {Vec2{-margin}, Vec2{iconSide + 2 * margin}}, pixels);
}

/// Puts `top` over a tinted `base` of the same size.
Bitmap Layered(Bitmap base, Color tint, const Bitmap& top) {
  const auto at = [](const Bitmap& bitmap, std::size_t i) {
    return Vec4{bitmap.pixels[i], bitmap.pixels[i + 1], bitmap.pixels[i + 2], bitmap.pixels[i + 3]} / fullByte;
  };
  for (std::size_t i = 0; i < std::min(base.pixels.size(), top.pixels.size()); i += 4) {
    const Vec4 below = at(base, i) * tint.Rgba();
    const Vec4 above = at(top, i);
    const float alpha = above.a + below.a * (1 - above.a);
    // The colours are not premultiplied, so they are weighted by their share of the joint alpha.
    // Half over half gives an alpha of 0.75 and the upper colour a weight of 2/3. Where both are
    // clear, the test avoids 0 / 0.
    const Vec4 mixed{glm::mix(Vec3{below}, Vec3{above}, alpha > 0 ? above.a / alpha : 0), alpha};
    for (int channel = 0; channel < 4; ++channel) base.pixels[i + channel] = std::lround(mixed[channel] * fullByte);
  }
  return base;
}

}  // namespace

SpriteSource FileArt(const std::filesystem::path& file, const ColorSwaps& swaps) {
  const std::string bytes = ReadFile(file);
  if (file.extension() == ".png") {
    const Bitmap bitmap = DecodeImage(bytes);
    // Each call hands out a copy of its own.
    // NOLINTNEXTLINE(performance-no-automatic-move)
    return {.draw = [bitmap](glm::ivec2) { return bitmap; }, .size = bitmap.size, .isCostly = true};
  }

  // Starts at "<svg" to skip the end of an XML declaration. Without such a tag both searches give
  // npos, which ends in the error below.
  const std::size_t tagEnd = bytes.find('>', bytes.find("<svg"));
  const std::string_view tag = std::string_view(bytes).substr(0, tagEnd);
  Vec4 viewBox;
  if (tagEnd == bytes.npos || !ReadAttribute(tag, "viewBox", viewBox)) {
    throw DataError(fmt::format("{}: an SVG needs a viewBox", file.string()));
  }
  SpriteSource source{.size = {viewBox.z, viewBox.w}};
  ReadAttribute(tag, "data-slice", source.slice);
  ReadAttribute(tag, "data-pixels", source.mostPixels);
  ReadAttribute(tag, "data-keep-aspect", source.keepsAspect);
  source.draw = [content = bytes.substr(tagEnd + 1), swaps, viewBox](glm::ivec2 pixels) {
    return DrawSvg(Swapped(content, swaps), viewBox, pixels);
  };
  return source;
}

SpriteSource IconArt(std::string_view icon, const IconStyle& style) {
  const std::string path = FindIconPath(icon);
  if (path.empty()) throw std::runtime_error(fmt::format("There is no icon {}", icon));
  // Looked up now, so a missing frame throws here and not while painting. The captured copy keeps
  // its source alive.
  const Sprite frame = style.frame.empty() ? Sprite() : Sprite::Named(style.frame);
  const auto draw = [path, style, frame](glm::ivec2 pixels) {
    Bitmap bitmap = DrawIcon(path, style, pixels);
    return frame ? Layered(frame.Source()->draw(pixels), style.frameColor, bitmap) : bitmap;
  };
  // Sprites are equal when their names are, so the style is spelled out: otherwise a red and a
  // blue version of one icon would count as the same picture.
  return {.name = fmt::format("icon:{} {} {} {} {} {} {} {}", icon, Hex(style.top), Hex(style.bottom),
                              Hex(style.outline), style.outline.a, style.frame, Hex(style.frameColor), style.scale),
          .draw = draw,
          .size = Vec2{iconSide},
          .keepsAspect = true};
}

}  // namespace engine::ui
