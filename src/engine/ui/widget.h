// The base of the UI's components. Each has a rectangle on its object, and may paint and take the pointer.
#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace engine::ui {

class Painter;

enum class PointerAction { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel };

/// In canvas units from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  ///< Since the last frame; for the wheel, y is notches.
  ObjectRef hit;  ///< The topmost object under the pointer, if any.
};

/// How a widget changes the painting of its object and everything below it.
struct Shading {
  float alpha = 1;
  float brightness = 1;
  bool grey = false;
  float scale = 1;  ///< About the middle. Only drawn: the pointer does not feel it.
};

class Widget : public Component {
 public:
  /// The object's rectangle, added if there is none.
  Rect& Area() const;

  /// Reads the rectangle's attributes.
  void Load(const Node& node) override;
  void Awake() override { Area(); }

  virtual void Shade(Shading&) const {}
  /// Under the object's children.
  virtual void Paint(Painter&) const {}
  virtual void PaintOverChildren(Painter&) const {}

  /// The size that a fitting rectangle of at most this width takes.
  virtual std::optional<Vec2> PreferredSize(float /*width*/) const { return {}; }

  /// Whether the pointer stops at this object.
  virtual bool Blocks() const { return false; }
  /// An action goes to the first object, from the one that was hit upwards, with a widget that takes it.
  virtual bool Takes(PointerAction) const { return false; }
  virtual void OnPointer(PointerAction, const PointerEvent&) {}
};

/// The base of images and texts. Several may lie on one object, painted in order.
///   color; color-to with gradient="down|right"; pad (insets from the rectangle; negative reaches beyond it);
///   blocks (whether it stops the pointer: an image does, a text does not)
class Graphic : public Widget {
 public:
  Color GetColor() const { return _color; }
  /// Ends any gradient.
  void SetColor(Color color);
  /// Of both ends of a gradient.
  void SetAlpha(float alpha);
  void SetBlocks(bool blocks) { _blocks = blocks; }

  /// Where it paints, in the object's frame.
  Box PaintedBox() const { return Area().LocalBox().Inset(_pad); }

  void Load(const Node& node) override;
  bool Blocks() const override { return _blocks; }
  /// "color" and "alpha".
  bool Animate(std::string_view property, Vec4 value) override;

 protected:
  explicit Graphic(bool blocks) : _blocks(blocks) {}

  Insets Pad() const { return _pad; }
  /// At a place given as fractions from the bottom left.
  Vec4 ColorAt(Vec2 fraction) const;

 private:
  Color _color;
  std::optional<Color> _colorTo;
  bool _gradientAcross = false;
  Insets _pad;
  bool _blocks;
};

}  // namespace engine::ui
