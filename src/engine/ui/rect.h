// The rectangle of a UI object, in canvas units. The object's local position is measured from its anchor to its pivot.
// Layout is done as soon as anything changes, for hidden objects too, so Position() and Size() are always right.
// Every UI element takes these attributes; <rect name="…"> is an object with nothing else:
//   anchor   center (default), top, bottom-left and so on; fill; stretch-x, stretch-y; stretch-top, -bottom, -left,
//            -right; or fractions of the parent: "x y" or "left bottom right top". The pivot follows the anchor.
//   size, width, height   for the axes that do not stretch       inset   for the axes that do
//   pivot    fit="width|height|both" (to its text or layout)     clip="true" (cuts off what is below it)
//   grow     its share of a row's or column's spare room         free="true" (the parent's layout leaves it alone)
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {

class Layout;
class Widget;

/// Written as "all", "x y" or "left top right bottom".
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};
bool Parse(std::string_view text, Insets& insets);

struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }
  Box Inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
  Box Intersect(Box other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// The upright box around this one, once transformed.
  Box Transformed(const Mat4& matrix) const;
  bool operator==(const Box&) const = default;
};

/// Reads "center", "left", "top-right" and so on as fractions from the bottom left.
Vec2 ReadAlignment(const Node& node, std::string_view attribute, Vec2 fallback);

class Rect final : public Component {
 public:
  Vec2 Size() const { return _size; }
  /// An axis that stretches or fits keeps the size that this gives it.
  void SetSize(Vec2 size);

  /// The object's local position.
  Vec2 AnchoredPosition() const { return Vec2{Owner().LocalPosition()}; }
  void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }

  /// Fractions of the parent. An axis whose ends differ stretches.
  void SetAnchors(Box anchors);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  /// In the object's own frame.
  Box LocalBox() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
  Box CanvasBox() const { return LocalBox().Transformed(Owner().Matrix()); }
  /// The middle, on the canvas.
  Vec2 Center() const { return CanvasBox().Center(); }
  bool Contains(Vec2 canvasPoint) const;

  bool Clips() const { return _clips; }
  void SetClips(bool clips) { _clips = clips; }

  /// The widgets on this object, enabled or not, in order.
  const std::vector<Widget*>& Widgets() const;
  /// For a widget whose preferred size or whose way of placing children has changed.
  void ContentChanged();
  bool FitsContent() const { return _fit.x || _fit.y; }

  void Load(const Node& node) override;
  void Awake() override;
  void OnTreeChanged() override;
  /// "size", "width" and "height".
  bool Animate(std::string_view property, Vec4 value) override;

 private:
  friend class Layout;

  /// What a copy has to work out anew.
  struct Derived {
    Derived() = default;
    Derived(const Derived&) {}

    std::vector<Widget*> widgets;
    std::size_t components = 0;  ///< How many the object had when the widgets were listed.
    bool arranged = false;       ///< Whether the children stand where the present size puts them.
    Handle<Rect> parent;
  };

  glm::bvec2 Stretches() const { return glm::notEqual(_anchors.min, _anchors.max); }
  void ReadAnchor(const Node& node);
  Layout* OwnLayout() const;
  Vec2 Measure(Vec2 offered, glm::bvec2 fixed) const;
  void Place();
  void AnchorIn(Box parent);
  void Assign(Vec2 origin, Vec2 size);
  void ArrangeChildren();
  static void AnchorChildren(const Object& object, Box box, bool onlyFree);

  Box _anchors{Vec2{0.5f}, Vec2{0.5f}};
  Insets _insets;
  Vec2 _pivot{0.5f};
  Vec2 _wanted{100};
  Vec2 _size{100};
  glm::bvec2 _fit{false};
  float _grow = 0;
  bool _free = false;
  bool _clips = false;
  mutable Derived _derived;
};

}  // namespace engine::ui
