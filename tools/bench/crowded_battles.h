// Battles of ten against ten in the real single-player match, between them fielding every hero.
#pragma once

#include <cstddef>
#include <functional>

namespace app {
class Driver;
}

namespace bench {

/// `driver` has a match that is in or heading for its shop phase. Fields the ten heroes of the roster that follow
/// `next` against the next ten, and returns as they begin to fight.
void StartCrowdedBattle(app::Driver& driver, std::size_t& next);

/// `driver` has a match in its shop phase. `whileFighting` is called after each frame of the battles.
void PlayCrowdedBattles(app::Driver& driver, const std::function<void()>& whileFighting);

}  // namespace bench
