// The current world's clock and random numbers.
#pragma once

#include <iterator>

namespace engine {

struct Time {
  /// Every frame and every fixed step is this long.
  static constexpr float frame = 1.0f / 60;

  /// This frame's length in scaled seconds.
  static float Delta();
  static constexpr float UnscaledDelta() { return frame; }
  /// Scaled seconds since the world began.
  static double Now();
  static double UnscaledNow();
  static float Scale();
  static void SetScale(float scale);

  /// Whether summed frame times have reached `period`, forgiving their rounding: 1 s ends on frame 60.
  static constexpr bool Reached(double elapsed, double period) { return elapsed >= period - 1e-3; }
};

/// Draws that decide the game. Whatever is only seen or heard brings a RandomGenerator of its own.
struct Random {
  /// From `min` up to but not including `max`.
  static int Range(int min, int max);
  static float Range(float min, float max);

  /// One item of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }
};

}  // namespace engine
