#include "game/core/math_utils.h"

#include <fmt/format.h>

#include "game/core/parser.h"

namespace game {

std::string MathUtils::ToString(Vector3d vector) {
  return fmt::format("Vector3d({},{},{})", vector.x, vector.y, vector.z);
}

std::size_t MathUtils::GetHashCode(Vector3d vector) { return std::hash<std::string>{}(ToString(vector)); }

std::string Extensions::VectorToString(engine::Vec3 vector) {
  return fmt::format("{};{};{}", vector.x, vector.y, vector.z);
}

engine::Vec3 Extensions::StringToVector(std::string_view text) {
  const auto pieces = engine::SplitExactly(text, ";");
  const auto number = [&](int index) { return Parser::DeParse<float>(pieces.at(index)); };
  return {number(0), number(1), number(2)};
}

}  // namespace game
