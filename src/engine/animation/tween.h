// Moves objects smoothly, on scaled time. A tween ends with its object.
#pragma once

#include <vector>

#include "engine/base/easing.h"
#include "engine/scene/component.h"

namespace engine {

struct TweenOptions {
  float delay = 0;
  Ease ease = Ease::OutExpo;
};

/// Moves `object` to a position in the world, from wherever it is once the delay is over.
/// Replaces any move that the object is making.
void MoveTo(const ObjectRef& object, Vec3 position, float seconds, TweenOptions options = {});
void StopMoving(const ObjectRef& object);

/// The world's running tweens.
class Tweens {
 public:
  struct Move {
    ObjectRef object;
    Vec3 from;
    Vec3 to;
    float seconds;
    Ease ease;
    float elapsed;  ///< Negative during the delay.
  };

  void Advance();

  std::vector<Move> moves;
};

}  // namespace engine
