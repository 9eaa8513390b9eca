/*
 * Pins progress to the range from 0 to 1, then evaluates one formula per curve without keeping
 * state.
 */
#include "engine/base/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float t) {
  // Without these two checks OutExpo would end at about 0.999, as its formula does not quite reach
  // 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float overshoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    // Holds the start value until the check above returns 1.
    case Ease::Step: return 0;
    case Ease::In: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::OutBack: return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Ease::OutElastic:
      return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * std::numbers::pi_v<float> / 3);
  }
  return t;
}

}  // namespace engine
