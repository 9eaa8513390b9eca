/*
 * Paints a sprite or a plain rectangle as one quad, as up to nine for a sliced sprite, or as a
 * triangle fan for a partial round fill. Paint settles the box and picks the shape. Both quad
 * paths end in PaintPiece, which mirrors a piece first and then cuts it to the filled part of the
 * whole box. Loading and animating set the amount through SetFillAmount, so painting can count on
 * 0 to 1.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/scene/scene_builder.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite_source.h"

namespace engine::ui {
namespace {

const RegisterComponent<Image> registration("image");

// The smaller scale wins, so the shape touches two sides and is centred between the others: 50x50
// in a 200x100 box has scales 4 and 2 and becomes 100x100. Neither side of the shape may be zero.
Box FitInside(Box box, Vec2 shape) {
  const Vec2 scales = box.Size() / shape;
  const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0f;
  return {box.Center() - half, box.Center() + half};
}

/// Where a hand that has turned clockwise from the top meets the edge of the unit square.
Vec2 OnEdge(float turns) {
  const float angle = turns * glm::two_pi<float>();
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by the larger part pushes the direction out from the circle to the square: an eighth
  // of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
  return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::Load(const Node& node) {
  Graphic::Load(node);
  node.Read("sprite", _sprite);
  node.Read("keep-aspect", _keepAspect);
  node.Read("slice-scale", _sliceScale);
  SetFillAmount(node.Get("amount", 1.0f));
  _flip = node.Choose("flip", _flip, {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}});
  _fill = node.Choose("fill", _fill,
                      {{"right", Fill::Right},
                       {"left", Fill::Left},
                       {"up", Fill::Up},
                       {"down", Fill::Down},
                       {"clockwise", Fill::Clockwise},
                       {"counter-clockwise", Fill::CounterClockwise}});
}

// Written so that 0 / 0 counts as empty.
void Image::SetFillAmount(float amount) { _amount = amount > 0 ? std::min(amount, 1.0f) : 0; }

bool Image::Animate(std::string_view property, Vec4 value) {
  if (property != "fill") return Graphic::Animate(property, value);
  SetFillAmount(value.x);
  return true;
}

void Image::Paint(Painter& painter) const {
  Box box = PaintedBox();
  if (_amount == 0 || box.IsEmpty() || (ColorAt({0, 1}).a <= 0 && ColorAt({1, 0}).a <= 0)) return;
  const SpriteSource* source = _sprite.Source();
  if (source && (_keepAspect || source->keepsAspect)) box = FitInside(box, source->size);
  const Vec2 size = box.Size();
  const Vec2 corner = painter.Snap(box.min);
  // A sprite's size is rounded apart from its corner, so it does not change by a pixel as the
  // sprite moves.
  box = source ? Box{corner, corner + painter.Snap(size)} : painter.SnapEdges(box);

  // A full round fill is the whole box, so it takes the quad paths, where FilledPart leaves the
  // box uncut.
  const bool isWedge = _amount < 1 && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise);
  if (isWedge) return PaintWedge(painter, box, painter.Picture(_sprite, size));
  if (source && source->IsSliced()) return PaintSliced(painter, box);
  PaintPiece(painter, box, box, painter.Picture(_sprite, size));
}

// Each direction names where the fill grows to, so the opposite edge stays put: Left at 0.25 keeps
// x from 0.75 to 1.
Box Image::FilledPart(Box box) const {
  switch (_fill) {
    case Fill::Right: return {box.min, box.At({_amount, 1})};
    case Fill::Left: return {box.At({1 - _amount, 0}), box.max};
    case Fill::Up: return {box.min, box.At({1, _amount})};
    case Fill::Down: return {box.At({0, 1 - _amount}), box.max};
    default: return box;
  }
}

void Image::PaintSliced(Painter& painter, Box box) const {
  const SpriteSource& source = *_sprite.Source();
  // Borders that would meet shrink alike, which keeps round ends round.
  const Vec2 room = box.Size() / glm::max(source.slice.Total(), 1.0f);
  // Borders of 40 in a box 20 wide give a room of 0.5, and both axes then scale by at most that.
  const float scale = std::min({_sliceScale, room.x, room.y});
  const Region region = painter.Picture(_sprite, source.size * scale);
  const Box middle = Box{Vec2{0}, source.size}.Inset(source.slice);
  // Far borders are measured back from the far edge, so only the middle stretches. A 64 wide
  // source with borders of 16, at scale 1 in a box from 0 to 200, has lines at 0, 16, 184 and 200
  // and cuts at 0, 0.25, 0.75 and 1 of its region.
  const Vec2 lines[] = {box.min, painter.Snap(box.min + middle.min * scale),
                        painter.Snap(box.max - (source.size - middle.max) * scale), box.max};
  const Vec2 cuts[] = {region.uv.min, region.uv.At(middle.min / source.size), region.uv.At(middle.max / source.size),
                       region.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const bool isMiddle = x == 1 && y == 1;
      // A frame's empty middle would only make its whole box look changed when it fades.
      if (isMiddle && region.isClear) continue;
      const auto cell = [&](const Vec2* edges) {
        return Box{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
      };
      PaintPiece(painter, box, cell(lines),
                 {.texture = region.texture, .uv = cell(cuts), .isOpaque = isMiddle && region.isOpaque});
    }
  }
}

void Image::PaintPiece(Painter& painter, Box whole, Box piece, Region region) const {
  for (int axis = 0; axis < 2; ++axis) {
    if (!_flip[axis]) continue;
    // Mirrors about the centre of the whole box, so slices change sides: 0 to 16 of 100 becomes 84
    // to 100, with its texture edges swapped.
    const float mirror = whole.min[axis] + whole.max[axis];
    piece.min[axis] = mirror - std::exchange(piece.max[axis], mirror - piece.min[axis]);
    std::swap(region.uv.min[axis], region.uv.max[axis]);
  }
  // Cutting after the mirroring keeps the direction of the fill independent of the flip.
  const Box shown = piece.Intersect(FilledPart(whole));
  if (shown.IsEmpty()) return;
  region.uv = {region.uv.At(piece.FractionOf(shown.min)), region.uv.At(piece.FractionOf(shown.max))};
  Painter::CornerColors colors;
  // Colours are taken by place in the whole box, so a gradient runs on across the slices and is
  // cut, not squeezed, by the fill.
  for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = ColorAt(whole.FractionOf(shown.At(Painter::corners[i])));
  painter.Quad(shown, region, colors);
}

void Image::PaintWedge(Painter& painter, Box box, const Region& region) const {
  std::vector<OverlayVertex> fan;
  const auto add = [&](Vec2 fraction) {
    if (_fill == Fill::CounterClockwise) fraction.x = 1 - fraction.x;
    fan.push_back({box.At(fraction), region.uv.At(fraction), ColorAt(fraction)});
  };
  // Steps of an eighth land on the corners of the box, which a coarser fan would cut off. An
  // amount of 0.3 gives points at 0, 0.125, 0.25 and 0.3.
  constexpr float eighth = 0.125f;
  add(Vec2{0.5f});
  for (float turns = 0; turns < _amount; turns += eighth) add(OnEdge(turns));
  add(OnEdge(_amount));
  painter.Fan(region.texture, fan);
}

}  // namespace engine::ui
