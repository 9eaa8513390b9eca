// Vectors in double precision, and the text form of a vector.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace game {

namespace MathUtils {

/// Constructors, arithmetic and exact comparison are glm's.
using Vector2d = glm::dvec2;
using Vector3d = glm::dvec3;

inline const Vector3d one{1};
inline const Vector3d zero{0};

/// Truncated towards zero.
inline Vector3d IntegralPart(Vector3d vector) { return glm::trunc(vector); }
inline Vector3d FractionalPart(Vector3d vector) { return vector - IntegralPart(vector); }
inline double sqrMagnitude(Vector3d vector) { return glm::dot(vector, vector); }
inline double magnitude(Vector3d vector) { return glm::length(vector); }
/// The zero vector stays as it is.
inline Vector3d Normalize(Vector3d vector) { return magnitude(vector) == 0 ? vector : vector / magnitude(vector); }
/// `time` is not clamped.
inline Vector3d Lerp(Vector3d from, Vector3d to, float time) { return from + (to - from) * double{time}; }

std::string ToString(Vector3d vector);
std::size_t GetHashCode(Vector3d vector);

}  // namespace MathUtils

namespace Extensions {

/// "x;y;z"
std::string VectorToString(engine::Vec3 vector);
/// Takes "." or "," before the decimals. Throws for anything but three numbers.
engine::Vec3 StringToVector(std::string_view text);

}  // namespace Extensions

}  // namespace game
