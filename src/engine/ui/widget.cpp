/*
 * Gives a widget its rectangle and keeps a graphic's colour or gradient, which loading, setters
 * and animation change and ColorAt reads.
 */
#include "engine/ui/widget.h"

#include "engine/data/node.h"

namespace engine::ui {

Rect& Widget::Area() const {
  Rect* rect = Owner().Find<Rect>();
  return rect ? *rect : *Owner().Add<Rect>();
}

void Widget::Load(const Node& node) { Area().Load(node); }

void Graphic::Load(const Node& node) {
  Widget::Load(node);
  node.Read("color", _color);
  if (node.Has("color-to")) _colorTo = node.Get<Color>("color-to");
  _gradientAcross = node.Choose("gradient", false, {{"down", false}, {"right", true}});
  node.Read("pad", _pad);
  node.Read("blocks", _blocks);
}

void Graphic::SetColor(Color color) {
  _color = color;
  _colorTo.reset();
}

void Graphic::SetAlpha(float alpha) {
  _color.a = alpha;
  if (_colorTo) _colorTo->a = alpha;
}

bool Graphic::Animate(std::string_view property, Vec4 value) {
  // Animating the colour goes through SetColor and so ends a gradient, while animating the alpha
  // keeps it.
  if (property == "color") SetColor(Color::From(value));
  if (property == "alpha") SetAlpha(value.x);
  return property == "color" || property == "alpha";
}

Vec4 Graphic::ColorAt(Vec2 fraction) const {
  if (!_colorTo) return _color.Rgba();
  // Fractions count from the bottom, hence 1 - y: at y = 0.25 a downward gradient is three
  // quarters of the way to its second colour.
  return glm::mix(_color.Rgba(), _colorTo->Rgba(),
                  glm::clamp(_gradientAcross ? fraction.x : 1 - fraction.y, 0.0f, 1.0f));
}

}  // namespace engine::ui
