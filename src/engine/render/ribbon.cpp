/*
 * Turns a line of world points into textured quads that face the eye. Draw measures the whole line
 * first, since the ramps and an untiled texture spread over its length, then walks it leg by leg
 * and cuts each leg into quads. Legs that meet get the same sideways direction at their shared
 * point, so their edges join.
 */
#include "engine/render/ribbon.h"

#include <algorithm>

#include "engine/data/node.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Ramps are looked up at least this often along a ribbon.
constexpr float rampSteps = 8;
constexpr float tooShort = 1e-4f;

/// From the middle of the ribbon to its edge at one of its points, of length 1.
Vec3 Across(std::span<const Vec3> points, std::size_t index, Vec3 eye) {
  // The points on both sides give the direction, so a corner is shared evenly; at either end the
  // index is clamped and the one leg there counts.
  const Vec3 along = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
  const Vec3 across = glm::cross(points[index] - eye, along);
  // The floor avoids a division by zero where the ribbon runs straight towards the eye.
  return across / std::max(glm::length(across), tooShort);
}

}  // namespace

void Ribbon::Read(const Node& node) {
  brush.Read(node);
  width.Read(node, "width");
  color.Read(node, "color");
  node.Read("tile", tile);
}

bool Ribbon::Animate(std::string_view property, Vec4 value) {
  if (property != "width") return AnimateColor(tint, property, value);
  widthFactor = value.x;
  return true;
}

void Ribbon::Draw(DrawList& list, std::span<const Vec3> points, float scale, float offset) const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // The length has to be tested first: it is 0 for no points, and front() needs one.
  if (length < tooShort || tint.a <= 0 || !list.Reaches(points.front())) return;
  list.BeginStroke(brush, points[points.size() / 2]);

  const float tileLength = tile > 0 ? tile : length;
  float done = 0;
  // Also lifts a negative offset into the tile: -0.25 starts at 0.75.
  float u = glm::fract(offset);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float leg = glm::distance(points[i - 1], points[i]);
    const Vec3 firstAcross = Across(points, i - 1, list.view.Eye());
    const Vec3 lastAcross = Across(points, i, list.view.Eye());
    const auto edge = [&](float way, float atU, float side) {
      const float fraction = (done + way) / length;
      const Vec3 across = glm::mix(firstAcross, lastAcross, way / leg) * width.At(fraction).x * widthFactor * scale;
      return FlatVertex{glm::mix(points[i - 1], points[i], way / leg) + across * (0.5f - side),
                        {atU, side},
                        FlatVertex::Paint(color.At(fraction) * tint.Rgba(), brush.cover)};
    };
    // A texture in an atlas cannot wrap, so a quad ends wherever a tile does.
    for (float way = 0; way < leg - tooShort;) {
      // The nearest limit wins. With a length of 4, tiles of 1 and u at 0.75, the tile's end at
      // 0.25 comes before the ramp step of 0.5. The floor makes sure that the loop advances.
      const float step = std::max(std::min({leg - way, (1 - u) * tileLength, length / rampSteps}), tooShort);
      const float nextU = std::min(u + step / tileLength, 1.0f);
      list.AddQuad({edge(way, u, 0), edge(way + step, nextU, 0), edge(way + step, nextU, 1), edge(way, u, 1)});
      way += step;
      u = nextU > 1 - tooShort ? 0 : nextU;
    }
    done += leg;
  }
}

}  // namespace engine
