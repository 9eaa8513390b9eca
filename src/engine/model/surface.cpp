/*
 * Builds the points and triangles of the basic shapes. Lathe, Tube, Extrude and Blade lay down
 * rings with equal numbers of points, which StitchRings joins in the order they were added;
 * RoundedBox and Rock build on these. Ends are closed by rings that shrink to a single place, or
 * in Extrude by cutting the outline into triangles. The order of the rings and the direction in
 * which they run decide which way the faces look, so outlines are made anticlockwise first.
 */
#include "engine/model/surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/random.h"

namespace engine {
namespace {

// Least divisor for lengths: the direction of an edge between coinciding points comes out as zero
// instead of NaN.
constexpr float tiny = 1e-6f;

/// Joins the points, taken as rings of `columns`, each ring to the next.
void StitchRings(Surface& surface, int columns, bool closed) {
  // The points must be whole rings and nothing else, or the indices below would slant across
  // rings.
  const int rings = static_cast<int>(surface.points.size()) / columns;
  for (int ring = 0; ring + 1 < rings; ++ring) {
    // An open ring leaves its last column unjoined to its first. In a closed one the remainder
    // wraps round: with 4 columns, column 3 of ring 0 gives the triangles 3, 0, 4 and 3, 4, 7.
    // Where a ring has shrunk to one place, half of these triangles have no area.
    for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
      const int a = ring * columns + column;
      const int b = ring * columns + (column + 1) % columns;
      surface.triangles.push_back({a, b, b + columns});
      surface.triangles.push_back({a, b + columns, a + columns});
    }
  }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The cross products add up to twice the signed area, which is negative for a clockwise outline:
// (0,0) (1,0) (0,1) sums to 1 and stays as it is.
void MakeAnticlockwise(std::vector<Vec2>& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

/// Cuts ears off an anticlockwise outline. One that crosses itself is left partly open.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // `tries` counts the corners in a row that were no ear. When it reaches the number of corners
  // left, a full round has found nothing and the loop gives up instead of running forever. A
  // simple outline of n corners ends with n - 2 triangles.
  for (std::size_t at = 0, tries = 0; left.size() >= 3 && tries < left.size(); at = (at + 1) % left.size()) {
    const std::size_t tip = (at + 1) % left.size();
    const std::array corners{left[at], left[tip], left[(at + 2) % left.size()]};
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    const auto isInside = [&](int index) {
      const Vec2 p = outline[index];
      // The ear's own corners are still in `left`, so they must not count as inside. Comparing
      // positions rather than indices also passes over other points that coincide with them. A
      // point on an edge does count.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    ++tries;
    // Skips corners that bend inwards and those with another point in their triangle. A straight
    // corner passes the first test and can be cut off as a triangle without area.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) continue;
    triangles.push_back(corners);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    tries = 0;
  }
  return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  constexpr float sharpestMitre = 0.5f;
  const auto inwards = [](Vec2 edge) { return Vec2{-edge.y, edge.x} / std::max(glm::length(edge), tiny); };
  std::vector<Vec2> inset;
  for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 before = inwards(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = inwards(outline[(i + 1) % count] - outline[i]);
    inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), sharpestMitre));
  }
  return inset;
}

void AddRing(Surface& surface, const std::vector<Vec2>& outline, float z) {
  for (const Vec2 point : outline) surface.points.emplace_back(point, z);
}

}  // namespace

Surface Lathe(const std::vector<Vec2>& profile, const Turning& turning) {
  const bool closed = turning.arc >= 360;
  // An open arc has separate points at both of its ends, hence one column more than sides. A full
  // turn lets StitchRings wrap round.
  const int columns = closed ? turning.sides : turning.sides + 1;
  Surface surface;
  for (const Vec2& ring : profile) {
    for (int column = 0; column < columns; ++column) {
      const float share = static_cast<float>(column) / static_cast<float>(turning.sides);
      // Half the arc lies on each side of 180 degrees, which is -z, so the opening faces +z. An
      // arc of 180 runs from 90 to 270 degrees, from +x round the back to -x.
      const float angle = glm::radians(180 + turning.arc * (share - 0.5f));
      const bool odd = column % 2 == 1;
      const float radius = ring.x * (odd ? 1 + turning.pleat : 1);
      // The first ring is recognised by its address, so `ring` has to remain a reference into
      // `profile`.
      const float drop = odd && &ring == &profile.front() ? turning.jag : 0;
      surface.points.emplace_back(radius * std::sin(angle), ring.y - drop, radius * std::cos(angle));
    }
  }
  StitchRings(surface, columns, closed);
  return surface;
}

Surface RoundedBox(Vec3 size, float round) {
  const Vec2 half = Vec2{size} / 2.0f;
  if (round <= 0) return Extrude({half, {-half.x, half.y}, -half, {half.x, -half.y}}, size.z, 0);
  const Vec2 inner = half - round;
  std::vector<Vec2> outline{{half.x, inner.y}, {inner.x, half.y}, {-inner.x, half.y}, {-half.x, inner.y}};
  // The other four corners are the first four turned by half a turn, which continues the outline
  // in order. The loop runs over a copy because push_back may move the vector's storage.
  for (const Vec2 corner : std::vector(outline)) outline.push_back(-corner);
  return Extrude(outline, size.z, round * 0.8f);
}

Surface Tube(const std::vector<Vec4>& path, int sides, float flat) {
  Surface surface;
  Vec3 across{1, 0, 0};
  const int last = static_cast<int>(path.size()) - 1;
  // The rings before the first and after the last have no radius: they close the ends.
  for (int ring = -1; ring <= last + 1; ++ring) {
    const int at = std::clamp(ring, 0, last);
    // Uses the neighbours on both sides, so a ring at a bend stands midway between the two
    // directions; at the ends there is just one neighbour.
    const Vec3 step = Vec3{path[std::min(at + 1, last)] - path[std::max(at - 1, 0)]};
    const Vec3 along = step / std::max(glm::length(step), tiny);
    // Removing the part along the path would leave almost nothing of an `across` nearly parallel
    // to it, so another direction is taken first. Along x, the swapped components give z.
    if (std::abs(glm::dot(across, along)) > 0.95f) across = {along.y, along.z, along.x};
    // Carries the last ring's direction over, made perpendicular to the new one. This keeps the
    // columns of neighbouring rings lined up, so the tube doesn't twist.
    across = glm::normalize(across - along * glm::dot(across, along));
    const Vec3 through = glm::cross(along, across) * flat;
    const float radius = ring == at ? path[at].w : 0;
    for (int side = 0; side < sides; ++side) {
      const float angle = glm::radians(360.0f * static_cast<float>(side) / static_cast<float>(sides));
      surface.points.push_back(Vec3{path[at]} + radius * (across * std::cos(angle) + through * std::sin(angle)));
      // Goes in step with `points`, one value for each. The path needs at least two points, or
      // `last` is 0 and this divides by it.
      surface.progress.push_back(static_cast<float>(at) / static_cast<float>(last));
    }
  }
  StitchRings(surface, sides, true);
  return surface;
}

Surface Extrude(std::vector<Vec2> outline, float depth, float bevel) {
  MakeAnticlockwise(outline);
  const int count = static_cast<int>(outline.size());
  const std::vector<Vec2> face = Inset(outline, bevel);
  const float half = depth / 2;
  Surface surface;
  // The rings go from back to front. Depth 1 and bevel 0.1 give the inset face at -0.5, the
  // outline at -0.4 and 0.4, and the face again at 0.5. Once the bevel reaches half the depth, a
  // single outline ring at 0 is left; without depth there is no back face.
  if (depth > 0) AddRing(surface, face, -half);
  if (bevel > 0) AddRing(surface, outline, std::min(bevel - half, 0.0f));
  if (bevel > 0 && bevel < half) AddRing(surface, outline, half - bevel);
  AddRing(surface, face, half);
  StitchRings(surface, count, true);
  const int front = static_cast<int>(surface.points.size()) - count;
  // Indices found on the outline fit the faces too, since Inset keeps its points in order. The
  // front uses the last ring; the back uses the first, with corners reversed to face -z.
  for (const auto [a, b, c] : Triangulate(outline)) {
    surface.triangles.push_back({front + a, front + b, front + c});
    if (depth > 0) surface.triangles.push_back({c, b, a});
  }
  return surface;
}

Surface Blade(std::vector<Vec2> outline, float depth) {
  MakeAnticlockwise(outline);
  const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2{0}) / static_cast<float>(outline.size());
  // A whole ring of points in the one middle place lets StitchRings make a fan from it to the
  // outline. Without depth the front fan alone is built, facing +z.
  const std::vector<Vec2> hub(outline.size(), middle);
  Surface surface;
  if (depth > 0) AddRing(surface, hub, -depth / 2);
  AddRing(surface, outline, 0);
  AddRing(surface, hub, depth / 2);
  StitchRings(surface, static_cast<int>(outline.size()), true);
  return surface;
}

Surface Rock(int sides, int seed) {
  constexpr float roughness = 0.17f;
  Surface surface = Lathe({{0, -0.9f}, {0.7f, -0.75f}, {1.05f, 0}, {0.7f, 0.75f}, {0, 0.9f}}, {.sides = sides});
  RandomGenerator random(seed);
  for (Vec3& point : surface.points) {
    // The points of the end rings all lie in one place on the axis. Moving them separately would
    // tear the ends open.
    if (point.x == 0 && point.z == 0) continue;
    for (int axis = 0; axis < 3; ++axis) point[axis] += random.Range(-roughness, roughness);
  }
  return surface;
}

std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  // A closed curve wraps round, and adding `count` keeps the index -1 valid. An open one repeats
  // its end points as their own neighbours.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Vec4> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec4 leaving = (at(i + 1) - at(i - 1)) / 2.0f;
    const Vec4 arriving = (at(i + 2) - at(i)) / 2.0f;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // A cubic Hermite curve whose slope at each point is half the step between its neighbours.
      // At t = 0 it is the point itself, so a single step returns the points unchanged.
      curve.push_back(glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                      t * (1 - t) * (leaving * (1 - t) - arriving * t));
    }
  }
  // `t` stays below 1, so an open curve still lacks its last point: 3 points in 2 steps make 5. A
  // closed one would repeat its first.
  if (!closed) curve.push_back(points.back());
  return curve;
}

}  // namespace engine
