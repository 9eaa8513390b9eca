// UTF-8 text: <text name="Title" font="serif" font-size="40">Hello</text>, or value="Hello"; "\n" breaks a line.
//   font="body|serif"  bold  italic  align="center|left|top-right|…"  line-spacing  letter-spacing  wrap="true"
//   min-size (shrinks that far to fit)  ellipsis="true" (then cuts off)  outline, outline-width  shadow, shadow-offset
//   min-brightness (0 to 1: darker colours are painted paler, in their own hue)
// Markup: <b>, <i>, <size=30>, <color=#RRGGBB> or <color=red>. Anything else in angle brackets is shown as it stands.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace engine::ui {

struct TextLayout;

class Text final : public Graphic {
 public:
  Text() : Graphic(false) {}

  /// As it was set, markup and all.
  const std::string& Value() const { return _value; }
  /// As it reads, without markup.
  std::string Plain() const;
  void SetText(std::string_view markup) { Set(markup, false); }
  /// For whatever a player wrote: never taken as markup.
  void SetLiteral(std::string_view text) { Set(text, true); }

  float FontSize() const { return _style.size; }
  FontFamily Font() const { return _style.family; }
  void SetFont(FontFamily family) {
    _style.family = family;
    Changed();
  }

  /// The glyphs as they stand in the rectangle now.
  const TextLayout& Glyphs() const;
  /// For an input field: shows the line moved this far to the left, cut off at the rectangle.
  void SetScroll(float scroll) { _scroll = scroll; }
  bool Scrolls() const { return _scroll.has_value(); }

  void Load(const Node& node) override;
  void Paint(Painter& painter) const override;
  std::optional<Vec2> PreferredSize(float width) const override;

 private:
  void Set(std::string_view value, bool literal);
  void Changed();

  std::string _value;
  bool _literal = false;
  TextStyle _style;
  Color _outline{0, 0, 0, 0};
  float _outlineWidth = 2;
  float _minBrightness = 0;
  Color _shadow{0, 0, 0, 0};
  Vec2 _shadowOffset{0, -2};
  std::optional<float> _scroll;
  mutable std::shared_ptr<const TextLayout> _layout;
  mutable std::shared_ptr<const TextLayout> _preferred;
};

}  // namespace engine::ui
