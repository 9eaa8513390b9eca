/*
 * Reads spans and ramps from attributes and samples a ramp by blending two neighbouring values.
 * Whatever the notation, a ramp ends up as evenly spaced values.
 */
#include "engine/render/ramp.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/data/node.h"

namespace engine {

bool Parse(std::string_view text, Span& value) {
  constexpr std::string_view mark = "..";
  const std::size_t at = text.find(mark);
  // Without the mark the whole text serves as both ends, so "3" gives 3 and 3, while "1..4" gives
  // 1 and 4.
  const std::string_view high = at == std::string_view::npos ? text : text.substr(at + mark.size());
  return Parse(text.substr(0, at), value.low) && Parse(high, value.high);
}

void Ramp::Read(const Node& node, std::string_view attribute) {
  std::string text;
  if (!node.Read(attribute, text)) return;
  _values.clear();
  if (text.find(':') != std::string::npos) {
    constexpr int steps = 40;
    // The curve is sampled at 41 places, every 2.5 percent, so anything briefer than that is
    // blurred or lost.
    const Curve curve = Curve::Read(node, attribute, 1);
    for (int step = 0; step <= steps; ++step) _values.push_back(curve.At(static_cast<float>(step) / steps));
  } else if (text.starts_with('#')) {
    for (const Color& color : node.Get<std::vector<Color>>(attribute)) _values.push_back(color.Rgba());
  } else {
    for (const float number : node.Get<std::vector<float>>(attribute)) _values.emplace_back(number);
  }
  if (_values.empty()) node.Fail("a ramp needs a value");
}

Vec4 Ramp::At(float fraction) const {
  const std::size_t last = _values.size() - 1;
  const float place = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(last);
  const auto before = static_cast<std::size_t>(place);
  // With the values 1 2 0, a fraction of 0.75 lands at place 1.5 and gives 1. At fraction 1
  // `before` is already the last index, and the min keeps its neighbour inside the vector.
  return glm::mix(_values[before], _values[std::min(before + 1, last)], place - static_cast<float>(before));
}

}  // namespace engine
