// Boxes and spheres in the world, and the tests between them.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// A box grown by a radius: a box has no radius and a sphere no half size.
struct Volume {
  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 halfSize{0};
  float radius = 0;

  static Volume Box(Vec3 center, Vec3 halfSize) { return {.center = center, .halfSize = halfSize}; }
  static Volume Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
};

bool Overlap(const Volume& a, const Volume& b);

/// How far along the ray it enters the volume; nothing when it misses or starts inside.
std::optional<float> Intersect(const Ray& ray, const Volume& volume);

}  // namespace engine
