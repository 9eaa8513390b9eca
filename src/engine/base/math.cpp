/*
 * Builds rotations, matrices and steps on top of glm without keeping state; LookRotation goes
 * through Euler, so both share one order of turns.
 */
#include "engine/base/math.h"

#include <cmath>

namespace engine {
namespace {
constexpr float tiny = 1e-6f;
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
         glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Quat LookRotation(Vec3 direction) {
  const float level = std::hypot(direction.x, direction.z);
  // Pitch is negated because looking up is negative: the direction (0, 1, 0) has level 0 and gives
  // -90.
  return Euler(glm::degrees(Vec3{-std::atan2(direction.y, level), std::atan2(direction.x, direction.z), 0}));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance < tiny ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  // A vector of almost no length has no direction to turn, and dividing by its length would spoil
  // the result.
  if (fromLength < tiny || toLength < tiny) return glm::mix(from, to, t);
  const Quat turn = glm::slerp(noRotation, Quat{from / fromLength, to / toLength}, t);
  return turn * (from / fromLength) * glm::mix(fromLength, toLength, t);
}

// With length 2, t = 3 gives 2 - |3 - 2| = 1, on the way back.
float PingPong(float t, float length) { return length - std::abs(glm::mod(t, 2 * length) - length); }

}  // namespace engine
