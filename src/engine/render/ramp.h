// Values that vary: by chance, and along a particle's life or a line's length.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Node;

/// A number, or "low..high" for one picked by chance.
struct Span {
  float low = 0;
  float high = low;

  float At(float chance) const { return glm::mix(low, high, chance); }
};

bool Parse(std::string_view text, Span& value);

/// Numbers or colours from 0 to 1: one, several evenly apart ("1 2 0"), or a clip's keys ("0: 0; 20%: 1 out").
class Ramp {
 public:
  explicit Ramp(Vec4 value = Vec4{1}) : _values{value} {}

  /// Stays as it is when the attribute is not there.
  void Read(const Node& node, std::string_view attribute);
  Vec4 At(float fraction) const;

 private:
  std::vector<Vec4> _values;
};

}  // namespace engine
