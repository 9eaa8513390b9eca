// A small random generator that gives the same numbers from one seed on every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

  /// A whole number from `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// A number from `min` to `max`.
  float Range(float min, float max);

  /// Lets a test fix whole-number rolls: what it answers for a range replaces the draw.
  std::function<std::optional<int>(int min, int max)> fixedRolls;

 private:
  std::uint32_t Next();

  std::uint64_t _state;
};

}  // namespace engine
