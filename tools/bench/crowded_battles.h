// Battles of ten against ten in the real single-player match, between them fielding every hero.
#pragma once

#include <functional>

namespace app {
class Driver;
}

namespace bench {

/// `driver` has a match in its shop phase. `whileFighting` is called after each frame of the battles.
void PlayCrowdedBattles(app::Driver& driver, const std::function<void()>& whileFighting);

}  // namespace bench
