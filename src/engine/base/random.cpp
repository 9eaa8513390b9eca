/*
 * Steps a 64-bit counter and scrambles a copy of it for each draw, which both ranges then scale.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated runs.
std::uint32_t RandomGenerator::Next() {
  std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Asked before drawing, so a fixed roll leaves the state untouched.
  if (fixedRolls) {
    if (const auto roll = fixedRolls(min, max)) return *roll;
  }
  // Widened first, since max - min can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales without a division: a draw of 2^31 with a count of 6 gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>((Next() * count) >> 32));
}

float RandomGenerator::Range(float min, float max) {
  // A float holds 24 bits exactly, so the draw is cut to that many.
  constexpr float steps = 1 << 24;
  return min + (max - min) * (static_cast<float>(Next() >> 8) / steps);
}

}  // namespace engine
