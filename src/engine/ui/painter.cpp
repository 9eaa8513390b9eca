/*
 * Walks a tree of UI objects and turns what their widgets paint into the overlay's vertices,
 * indices and batches. PaintTree saves the state, lets Enter work out matrix, shading, snapping
 * and density for one object, and restores the state afterwards, so nothing leaks to its siblings.
 * PaintObject then runs the widgets, whose calls to Quad and Fill end in Fan, where matrix,
 * shading and clip are applied.
 */
#include "engine/ui/painter.h"

#include "engine/platform/input.h"
#include "engine/ui/sprite_source.h"

namespace engine::ui {
namespace {

constexpr float invisible = 0.003f;
/// How far beyond its rectangle an object may paint, with a glow or a text that runs over.
constexpr float overhang = 200;

}  // namespace

Painter::Painter(Overlay& overlay, Atlas& atlas)
    : _overlay(overlay), _atlas(atlas), _pixelsPerUnit(Input::Current().PixelsPerUnit()) {
  _atlas.Tidy(_pixelsPerUnit, overlay.mostCostlySprites);
  _state.clip = {Vec2{0}, Input::Current().CanvasSize()};
}

void Painter::PaintTree(const Object& object) {
  const Rect* rect = object.Find<Rect>();
  if (!rect) return PaintChildren(object);
  const State outer = _state;
  Enter(*rect);
  // An object too faint to see takes its whole subtree with it, since PaintObject also visits the
  // children.
  if (_state.shading.alpha > invisible) PaintObject(*rect);
  _state = outer;
}

void Painter::PaintChildren(const Object& object) {
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive()) PaintTree(*child);
  }
}

void Painter::Enter(const Rect& rect) {
  // The scale starts afresh because drawnScale already holds the ancestors' scales; the rest of
  // the shading carries on from the parent.
  _state.shading.scale = 1;
  for (const Widget* widget : rect.Widgets()) {
    if (widget->IsRunning()) widget->Shade(_state.shading);
  }
  if (const float scale = _state.shading.scale; scale != 1) {
    // Scales about the centre: with a centre at x = 100 and a scale of 1.5 the shift is -50, and
    // 100 * 1.5 - 50 is 100 again.
    _state.drawnScale *= Compose({rect.Center() * (1 - scale), 0}, noRotation, Vec3{scale});
  }
  Mat4& matrix = _state.matrix = _state.drawnScale * rect.Owner().Matrix();
  _state.snaps = Vec2{matrix[0]} == Vec2{1, 0} && Vec2{matrix[1]} == Vec2{0, 1};
  // Has to be taken before the next line rounds the origin, and after snaps is set, which Snap
  // reads.
  _state.slip = Vec2{matrix[3]} - Snap(Vec2{matrix[3]});
  matrix[3] = {Snap(Vec2{matrix[3]}), 0, 1};
  // Only two densities, or a pulsing object would fill the atlas.
  constexpr float enlarged = 1.25f;
  _state.density = _pixelsPerUnit * (glm::length(Vec2{matrix[0]}) > enlarged ? 2 : 1);
}

void Painter::PaintObject(const Rect& rect) {
  const Box reach = rect.LocalBox().Inset({-overhang, -overhang, -overhang, -overhang});
  // Out of sight, only the object's own widgets are skipped; the children are still visited, as
  // they may lie elsewhere.
  const bool inSight = !reach.Transformed(_state.matrix).Intersect(_state.clip).IsEmpty();
  const auto paint = [&](void (Widget::*layer)(Painter&) const) {
    for (const Widget* widget : rect.Widgets()) {
      if (inSight && widget->IsRunning()) (widget->*layer)(*this);
    }
  };
  paint(&Widget::Paint);
  if (rect.Clips()) {
    Clipped(rect.LocalBox(), [&] { PaintChildren(rect.Owner()); });
  } else {
    PaintChildren(rect.Owner());
  }
  paint(&Widget::PaintOverChildren);
}

Vec2 Painter::Snap(Vec2 point) const {
  return _state.snaps ? glm::floor(point * _pixelsPerUnit + 0.5f) / _pixelsPerUnit : point;
}

Region Painter::Picture(const Sprite& sprite, Vec2 size) {
  if (!sprite) return _atlas.White(_page);
  const SpriteSource& source = *sprite.Source();
  const bool bright = _state.shading.brightness > 1 && !source.isCostly;
  const Tone tone = _state.shading.grey ? Tone::Grey : bright ? Tone::Bright : Tone::Plain;
  return _atlas.Picture(source, size * _state.density, tone);
}

const Region& Painter::Glyph(const Font& font, char32_t character, GlyphOptions options) {
  return _atlas.Glyph(font, character, options);
}

void Painter::Quad(Box box, const Region& region, const CornerColors& colors) {
  std::array<OverlayVertex, 4> vertices;
  for (std::size_t i = 0; i < corners.size(); ++i)
    vertices[i] = {box.At(corners[i]), region.uv.At(corners[i]), colors[i]};
  Fan(region.texture, vertices, region.isOpaque);
}

void Painter::Fill(Box box, Color color) {
  const Vec4 rgba = color.Rgba();
  // Enter put the origin on a whole pixel, so corners snapped in the local frame land on whole
  // pixels too.
  Quad({Snap(box.min), Snap(box.max)}, _atlas.White(_page), {rgba, rgba, rgba, rgba});
}

void Painter::Fan(Texture* texture, std::span<const OverlayVertex> vertices, bool isOpaque) {
  if (!texture || vertices.size() < 3) return;
  const Vec4 clip{_state.clip.min, _state.clip.max};
  auto& batches = _overlay.batches;
  // Fans that follow each other with the same texture and clip share one batch; a change of either
  // starts a new one.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, 0});
  }
  _page = texture;

  const Shading& shading = _state.shading;
  const Mat4& matrix = _state.matrix;
  const auto first = static_cast<std::uint32_t>(_overlay.vertices.size());
  _overlay.shapes.push_back(first);
  Box covered{Vec2{std::numeric_limits<float>::infinity()}, Vec2{-std::numeric_limits<float>::infinity()}};
  for (const OverlayVertex& vertex : vertices) {
    const Vec2 position = Vec2{matrix[0]} * vertex.position.x + Vec2{matrix[1]} * vertex.position.y + Vec2{matrix[3]};
    const Vec3 color = shading.grey ? Desaturated(vertex.color) : Vec3{vertex.color};
    const float alpha = vertex.color.a * shading.alpha;
    _overlay.vertices.push_back({position, vertex.uv, {color * shading.brightness, alpha}});
    isOpaque = isOpaque && alpha >= 1;
    covered = {glm::min(covered.min, position), glm::max(covered.max, position)};
  }
  // Only a quad that stands square covers its box.
  const bool isSquare = vertices.size() == 4 && matrix[0].y == 0 && matrix[1].x == 0;
  // What lies outside the clip is not drawn and so hides nothing. The number stored is the index
  // of the shape pushed above.
  if (isOpaque && isSquare && !(covered = covered.Intersect(_state.clip)).IsEmpty())
    _overlay.opaque.push_back({{covered.min, covered.max}, static_cast<std::uint32_t>(_overlay.shapes.size() - 1)});
  // Four vertices give the triangles 0 1 2 and 0 2 3, thus six indices.
  for (std::uint32_t i = 2; i < vertices.size(); ++i) {
    _overlay.indices.insert(_overlay.indices.end(), {first, first + i - 1, first + i});
    batches.back().indexCount += 3;
  }
}

}  // namespace engine::ui
