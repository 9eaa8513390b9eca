// How values are written in data files. Overload Parse to teach Node a new type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/easing.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace engine {

// Each answers false for text that is not wholly a value of its type.
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, std::string& value);
/// Numbers apart by blanks. One number stands for all components.
bool Parse(std::string_view text, Vec2& value);
bool Parse(std::string_view text, Vec3& value);
bool Parse(std::string_view text, Vec4& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool Parse(std::string_view text, Color& value);
/// "linear", "step", "in", "out", "in-out", "out-expo", "out-back" or "out-elastic".
bool Parse(std::string_view text, Ease& value);

/// Items apart by blanks, or by semicolons when there are any.
template <class T>
bool Parse(std::string_view text, std::vector<T>& values) {
  values.clear();
  const bool hasSemicolons = text.find(';') != std::string_view::npos;
  for (const std::string_view item : hasSemicolons ? Split(text, ";") : Split(text)) {
    if (!Parse(item, values.emplace_back())) return false;
  }
  return true;
}

}  // namespace engine
