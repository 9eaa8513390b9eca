// Chance for what is only seen: the same seed always gives the same numbers, and the game's generator is left alone.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// Far cheaper to start than a RandomGenerator, since every particle starts one in every picture.
class Chance {
 public:
  Chance(std::uint32_t seed, std::uint32_t number) : _state(Mix(Mix(seed) + number)) {}

  /// From 0 up to 1.
  float Unit() {
    _state += 0x9E3779B9u;
    return static_cast<float>(Mix(_state) >> 8) / (1 << 24);
  }

  /// From -1 to 1 on each axis.
  Vec3 InCube() { return Vec3{Unit(), Unit(), Unit()} * 2.0f - 1.0f; }

 private:
  static std::uint32_t Mix(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return bits ^ (bits >> 16);
  }

  std::uint32_t _state;
};

}  // namespace engine
