// Messages and effects of the match screens play their animation each time they are switched on.
#pragma once

#include "game/core/engine_types.h"

namespace game {

/// Shows the object and starts its animation over, also when it is playing.
inline void Replay(const ObjectRef& object) {
  object->SetActive(false);
  object->SetActive(true);
}

}  // namespace game
