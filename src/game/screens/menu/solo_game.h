// Entering the single-player match.
#pragma once

namespace game {

/// Drops the saved game.
void StartNewSoloGame();
/// Uses the saved game up: it can be continued once.
void ContinueSoloGame();

}  // namespace game
