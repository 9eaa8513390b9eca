// The enemies that the level data sends against a player.
#pragma once

#include "game/match/match_record.h"

namespace game {

class Gamefield;

/// New creeps for a round, each with its cell but no model. None in a round of heroes.
UnitList CreepsOfRound(int round);
/// The templates from which one of a round's random heroes is picked. Drawn anew for each hero.
UnitList GetPackOfCharactersForEnemy(int round);
/// Builds the single-player line-up of the record's round on the far half of the board, as its enemy list.
void AIHand(MatchRecord& record, Gamefield& field);

}  // namespace game
