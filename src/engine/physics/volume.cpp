/*
 * Tests boxes and spheres against each other and against rays. A positive radius marks a sphere,
 * and each entry point picks its test by that. Tests against a turned box first bring points and
 * directions into its own frame, where its sides lie along the axes. Axes are taken to be
 * orthonormal and ray directions to have length 1.
 */
#include "engine/physics/volume.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

bool IsSphere(const Volume& volume) { return volume.radius > 0; }

/// Multiplying from the right applies the inverse of the orthonormal axes.
Vec3 InFrameOf(const Volume& volume, Vec3 direction) { return direction * volume.axes; }

bool SphereTouches(const Volume& sphere, const Volume& other) {
  const Vec3 local = InFrameOf(other, sphere.center - other.center);
  // Clamping gives the nearest point of the box. If `other` is a sphere, its half size is 0 and
  // that point is its centre, so the centres are compared with the sum of the radii.
  return glm::distance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= sphere.radius + other.radius;
}

// Two boxes are apart exactly when some axis separates their shadows. It is enough to try the 3
// axes of each box and the 9 cross products between them.
bool BoxesTouch(const Volume& a, const Volume& b) {
  const auto separates = [&](Vec3 axis) {
    const auto reach = [&](const Volume& box) { return glm::dot(glm::abs(InFrameOf(box, axis)), box.halfSize); };
    // Parallel edges have a cross product near zero, where both sides of the comparison vanish.
    // The margin keeps rounding from taking that for a gap.
    return std::abs(glm::dot(b.center - a.center, axis)) > reach(a) + reach(b) + tiny;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

std::optional<float> IntersectSphere(const Ray& ray, const Volume& sphere) {
  const Vec3 offset = sphere.center - ray.origin;
  const float along = glm::dot(offset, ray.direction);
  // The squared radius less the squared distance from the centre to the ray's line; below 0 the
  // line misses.
  const float halfChordSquared = sphere.radius * sphere.radius - glm::dot(offset, offset) + along * along;
  if (halfChordSquared < 0) return {};
  const float entry = along - std::sqrt(halfChordSquared);
  // A negative entry means that the sphere lies behind or that the ray starts inside.
  return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<float> IntersectBox(const Ray& ray, const Volume& box) {
  const Vec3 origin = InFrameOf(box, ray.origin - box.center);
  const Vec3 direction = InFrameOf(box, ray.direction);
  float exit = std::numeric_limits<float>::max();
  float entry = -exit;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to two sides either runs outside them and misses, or puts no limit on the
    // distance.
    if (std::abs(direction[axis]) < tiny) {
      if (std::abs(origin[axis]) > box.halfSize[axis]) return {};
      continue;
    }
    // The ray is between these two sides from middle - half to middle + half. From -5 in direction
    // 1 with half size 1 that is 4 to 6. Dividing by the absolute value keeps the order right for
    // both directions. The box is hit where the three spans overlap.
    const float middle = -origin[axis] / direction[axis];
    const float half = box.halfSize[axis] / std::abs(direction[axis]);
    entry = std::max(entry, middle - half);
    exit = std::min(exit, middle + half);
  }
  return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

bool Overlap(const Volume& a, const Volume& b) {
  if (IsSphere(a)) return SphereTouches(a, b);
  if (IsSphere(b)) return SphereTouches(b, a);
  return BoxesTouch(a, b);
}

std::optional<float> Intersect(const Ray& ray, const Volume& volume) {
  return IsSphere(volume) ? IntersectSphere(ray, volume) : IntersectBox(ray, volume);
}

}  // namespace engine
