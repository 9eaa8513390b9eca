/*
 * Works out where a UI rectangle stands and how large it is, and keeps its children in step. Most
 * changes lead to Place, which hands the matter to the parent's layout or anchors the rectangle in
 * the parent's box; Assign then stores the result, and ArrangeChildren carries it down the tree if
 * the size changed or the arranged flag is cleared. In the other direction, ContentChanged lets a
 * rectangle that fits its content pass the change up to its parent's layout.
 */
#include "engine/ui/rect.h"

#include <fmt/format.h>

#include <limits>

#include "engine/scene/scene_builder.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

const RegisterComponent<Rect> registration("rect");

struct NamedAnchor {
  std::string_view name;
  float left, bottom, right, top;
};

constexpr NamedAnchor namedAnchors[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
    {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"stretch-top", 0, 1, 1, 1},        {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-right", 1, 0, 1, 1},
};

Box ReadAnchors(const Node& node, std::string_view attribute) {
  const std::string text = node.Get(attribute);
  for (const NamedAnchor& anchor : namedAnchors) {
    if (anchor.name == text) return {{anchor.left, anchor.bottom}, {anchor.right, anchor.top}};
  }
  if (Vec2 point; engine::Parse(text, point)) return {point, point};
  if (Vec4 sides; engine::Parse(text, sides)) return {{sides.x, sides.y}, {sides.z, sides.w}};
  node.Fail(fmt::format("{} cannot be \"{}\"", attribute, text));
}

Rect* ParentRect(const Object& object) {
  const ObjectRef parent = object.Parent();
  return parent ? parent->Find<Rect>() : nullptr;
}

}  // namespace

// Two numbers count for both sides: "10 4" gives left 10, top 4, right 10, bottom 4. On failure
// insets stays as it was.
bool Parse(std::string_view text, Insets& insets) {
  Vec4 sides;
  if (Vec2 both; engine::Parse(text, both)) {
    sides = {both, both};
  } else if (!engine::Parse(text, sides)) {
    return false;
  }
  insets = {sides.x, sides.y, sides.z, sides.w};
  return true;
}

Vec2 ReadAlignment(const Node& node, std::string_view attribute, Vec2 fallback) {
  return node.Has(attribute) ? ReadAnchors(node, attribute).Center() : fallback;
}

Box Box::Transformed(const Mat4& matrix) const {
  const Vec2 center{matrix * Vec4{Center(), 0, 1}};
  // Adds up what each axis contributes: a 100 by 50 box turned by 90 degrees reaches 25 across and
  // 50 up, so it becomes 50 by 100.
  const Vec2 reach = (glm::abs(Vec2{matrix[0]}) * Size().x + glm::abs(Vec2{matrix[1]}) * Size().y) / 2.0f;
  return {center - reach, center + reach};
}

void Rect::Load(const Node& node) {
  ReadAnchor(node);
  node.Read("size", _wanted);
  node.Read("width", _wanted.x);
  node.Read("height", _wanted.y);
  node.Read("inset", _insets);
  node.Read("grow", _grow);
  node.Read("free", _free);
  node.Read("clip", _clips);
  _fit = node.Choose("fit", _fit, {{"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
  _derived.arranged = false;
}

void Rect::ReadAnchor(const Node& node) {
  if (node.Has("anchor")) {
    _anchors = ReadAnchors(node, "anchor");
    // An axis that does not stretch takes its pivot from the anchor, a stretching one the middle:
    // stretch-top gives 0.5, 1.
    _pivot = glm::mix(_anchors.min, Vec2{0.5f}, Stretches());
  }
  _pivot = ReadAlignment(node, "pivot", _pivot);
}

void Rect::SetSize(Vec2 size) {
  if (std::exchange(_wanted, size) != size) Place();
}

void Rect::SetAnchors(Box anchors) {
  if (std::exchange(_anchors, anchors) != anchors) Place();
}

void Rect::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  // The size stays the same while the local box shifts about the origin, so Assign would not
  // notice that the children must move.
  _derived.arranged = false;
  Place();
}

bool Rect::Contains(Vec2 canvasPoint) const {
  const Mat4& matrix = Owner().Matrix();
  const glm::mat2 axes{Vec2{matrix[0]}, Vec2{matrix[1]}};
  return glm::determinant(axes) != 0 && LocalBox().Contains(glm::inverse(axes) * (canvasPoint - Vec2{matrix[3]}));
}

const std::vector<Widget*>& Rect::Widgets() const {
  const auto& components = Owner().Components();
  // Goes on from where the last call stopped, which relies on components being added only at the
  // end of the list.
  for (; _derived.components < components.size(); ++_derived.components) {
    if (auto* widget = dynamic_cast<Widget*>(components[_derived.components].get())) _derived.widgets.push_back(widget);
  }
  return _derived.widgets;
}

bool Rect::Animate(std::string_view property, Vec4 value) {
  if (property != "size" && property != "width" && property != "height") return false;
  SetSize(property == "size" ? Vec2{value} : property == "width" ? Vec2{value.x, _wanted.y} : Vec2{_wanted.x, value.x});
  return true;
}

void Rect::Awake() {
  if (!_derived.arranged) OnTreeChanged();
}

void Rect::OnTreeChanged() {
  const Handle<Rect> former = std::exchange(_derived.parent, ParentRect(Owner()));
  // A layout that lost this child has to arrange the remaining ones anew.
  if (former && former != _derived.parent && former->OwnLayout()) former->ContentChanged();
  Place();
}

void Rect::ContentChanged() {
  _derived.arranged = false;
  // Other content may mean another size, which concerns the parent too; otherwise arranging the
  // children is enough.
  if (FitsContent()) return Place();
  ArrangeChildren();
}

Layout* Rect::OwnLayout() const { return Owner().Find<Layout>(); }

Vec2 Rect::Measure(Vec2 offered, glm::bvec2 fixed) const {
  const Vec2 size = glm::mix(_wanted, glm::max(offered, 0.0f), fixed);
  const glm::bvec2 fits{_fit.x && !fixed.x, _fit.y && !fixed.y};
  if (!glm::any(fits)) return size;
  for (const Widget* widget : Widgets()) {
    // A width that is itself to be fitted is offered without limit. The first widget with a
    // preference decides.
    const auto preferred = widget->PreferredSize(fits.x ? std::numeric_limits<float>::infinity() : size.x);
    if (preferred) return glm::mix(size, *preferred, fits);
  }
  return size;
}

void Rect::Place() {
  Rect* parent = ParentRect(Owner());
  if (parent && !_free && parent->OwnLayout()) return parent->ContentChanged();
  AnchorIn(parent ? parent->LocalBox() : Box{});
}

void Rect::AnchorIn(Box parent) {
  const Box anchored{parent.At(_anchors.min), parent.At(_anchors.max)};
  const Box inset = anchored.Inset(_insets);
  // With a parent from 0 to 400, insets of 10 and 30 and a pivot of 0.5, a stretching axis runs
  // from 10 to 370: origin 190, size 360. On other axes the insets play no part.
  Assign(glm::mix(anchored.min, inset.At(_pivot), Stretches()), Measure(inset.Size(), Stretches()));
}

void Rect::Assign(Vec2 origin, Vec2 size) {
  Owner().SetOrigin({origin, 0});
  // Children stand relative to this object, so a mere move leaves them right.
  if (std::exchange(_size, size) != size || !_derived.arranged) ArrangeChildren();
}

void Rect::ArrangeChildren() {
  _derived.arranged = true;
  const Layout* layout = OwnLayout();
  if (layout) layout->Arrange();
  // The layout has dealt with the others, so only the free ones are left to anchor.
  AnchorChildren(Owner(), LocalBox(), layout != nullptr);
}

void Rect::AnchorChildren(const Object& object, Box box, bool onlyFree) {
  const Handle<Rect> parent = object.Find<Rect>();
  for (const auto& child : object.OwnedChildren()) {
    Rect* rect = child->Find<Rect>();
    if (!rect) {
      // A plain object counts as a point.
      AnchorChildren(*child, {}, false);
      continue;
    }
    rect->_derived.parent = parent;
    if (rect->_free || !onlyFree) rect->AnchorIn(box);
  }
}

}  // namespace engine::ui
