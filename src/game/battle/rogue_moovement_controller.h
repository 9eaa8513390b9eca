// The wait with which a rogue opens a battle, before it jumps behind an opponent. Owned by the unit's controller.
#pragma once

#include "game/core/engine_types.h"

namespace game {

class RogueMoovementController {
 public:
  /// Counts this frame, and answers whether the wait goes on.
  bool Wait() {
    _waitTime += Time::Delta();
    isActionWas = Time::Reached(_waitTime, openingWait);
    return !isActionWas;
  }

  void Reset() { *this = {}; }

  bool isActionWas = false;  ///< The wait is over. Cleared again when there is nowhere to land.

 private:
  static constexpr float openingWait = 1.5f;

  float _waitTime = 0;
};

}  // namespace game
