/*
 * Collects lights, strokes and quads for one viewpoint and tells what lies in its sight. A stroke
 * records a range of the shared corner list, and each quad added extends the latest stroke, so a
 * stroke must be begun before any quad or card. Cards end up as quads too, once their axes have
 * been worked out.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Keeps what lies on the ground from flickering against it.
constexpr float groundLift = 0.015f;
/// A card comes this far towards the eye at most, so that the ground does not cut a hard edge into it.
constexpr float greatestApproach = 0.7f;

}  // namespace

// The colour is multiplied by alpha before it is clamped, so a part of 2 at alpha 0.5 still gives
// 255. The cover scales only the stored alpha: {1, 0.5, 0, 0.5} becomes {128, 64, 0, 128} with a
// cover of 1 and {128, 64, 0, 0} with 0.
std::array<std::uint8_t, 4> FlatVertex::Paint(Vec4 color, float cover) {
  const auto byte = [](float part) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255));
  };
  const float alpha = std::clamp(color.w, 0.0f, 1.0f);
  return {byte(color.x * alpha), byte(color.y * alpha), byte(color.z * alpha), byte(alpha * cover)};
}

float ScaleOf(const Mat4& frame) {
  return std::max({glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])});
}

DrawList::DrawList(const Viewpoint& viewpoint) : view(viewpoint) {
  const Mat4 rows = glm::transpose(view.ToClip());
  // A point is inside when -w <= x <= w and -w <= y <= w in clip space; each sum of rows is one of
  // these four conditions as a plane in the world.
  _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  // With normals of length 1 the dot product in Sees is a distance that can be compared with a
  // radius.
  for (Vec4& side : _sides) side /= glm::length(Vec3{side});
}

// The radius counts only at the four sides; the range is measured to the centre. Without a
// viewpoint the planes are all zero and the range is infinite, so everything passes.
bool DrawList::Sees(Vec3 center, float radius) const {
  const auto isInside = [&](Vec4 side) { return glm::dot(side, Vec4{center, 1}) >= -radius; };
  return Reaches(center) && std::ranges::all_of(_sides, isInside);
}

// The nearest light wins, and of two equally near the later one.
void DrawList::OfferLight(const Light& offered, Vec3 position) {
  const float distance = DistanceTo(position);
  if (distance > _lightDistance) return;
  _lightDistance = distance;
  light = offered;
}

void DrawList::BeginStroke(const Brush& brush, Vec3 position) {
  strokes.push_back({brush, DistanceTo(position), corners.size(), corners.size()});
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& quad) {
  corners.insert(corners.end(), quad.begin(), quad.end());
  strokes.back().end = corners.size();
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Vec4 color) {
  const auto paint = FlatVertex::Paint(color, strokes.back().brush.cover);
  AddQuad({{{center - right + up, {0, 0}, paint},
            {center + right + up, {1, 0}, paint},
            {center + right - up, {1, 1}, paint},
            {center - right - up, {0, 1}, paint}}});
}

void DrawList::AddCard(const Card& card, Facing facing, const Mat4& frame) {
  Vec3 center = card.center;
  Vec3 right{view.frame[0]};
  Vec3 up{view.frame[1]};
  Vec2 half = card.size / 2.0f;
  if (facing == Facing::Ground) {
    right = Vec3{frame[0]};
    up = Vec3{frame[2]};
    center.y += groundLift;
  } else if (facing == Facing::Upright) {
    right *= glm::length(frame[0]);
    up = Vec3{frame[1]};
  } else {
    half *= ScaleOf(frame);
    const float distance = DistanceTo(center);
    // Moving nearer and shrinking by the same share keeps the size on the screen. At distance 10
    // with a half height of 1, the card comes 0.7 closer, a share of 0.07, and shrinks to 0.93.
    // Half the distance is the limit, so it never passes the eye.
    const float approach = std::min({std::abs(half.y), greatestApproach, distance / 2}) / std::max(distance, 1e-3f);
    center = glm::mix(center, view.Eye(), approach);
    half *= 1 - approach;
  }
  const float sine = std::sin(glm::radians(card.angle));
  const float cosine = std::cos(glm::radians(card.angle));
  // A positive angle turns clockwise: at 90 degrees, right becomes minus up.
  AddQuad(center, (right * cosine - up * sine) * half.x, (up * cosine + right * sine) * half.y, card.color);
}

}  // namespace engine
