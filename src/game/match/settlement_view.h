// What the game page shows when a record changes, be it the single player's or the own seat's.
// Without a page, nothing.
#pragma once

#include "game/match/match_record.h"

namespace game {

class BattleController;

/// The enemies that a battle has left standing: a loser pays for each.
UnitList SurvivingEnemies(const BattleController& battle);

/// With `withShots`, each survivor sends a shot at the health bar.
void ShowLoss(const UnitList& survivors, bool withShots);
void ShowGoldGain();
void ShowExperience(int levelsGained);

}  // namespace game
