// Routines on lists.
#pragma once

#include <utility>

#include "engine/scene/time.h"

namespace game {

/// Draws from the game's own generator, so that one seed gives one order on every machine.
template <class List>
void Shuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
}

}  // namespace game
