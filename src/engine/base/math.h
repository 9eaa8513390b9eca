// Vectors, rotations and colours. The world is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat noRotation{1, 0, 0, 0};

/// Channels run from 0 to 1, as a paint program shows them; alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static Color From(Vec4 rgba) { return {rgba.x, rgba.y, rgba.z, rgba.w}; }
  Vec4 Rgba() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1.
};

/// Roll about z, then pitch about x (positive looks down), then yaw about y (positive turns right).
Quat Euler(Vec3 degrees);

/// The rotation that turns +z towards `direction` and keeps +y as upright as it can.
Quat LookRotation(Vec3 direction);

/// Translation * rotation * scale.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// One straight step of at most `maxStep`, never past `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Turns the direction evenly and blends the length linearly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Runs from 0 up to `length` and back, for ever.
float PingPong(float t, float length);

}  // namespace engine
