// Putting units on the boards of the running match, and taking them off again.
#pragma once

#include <optional>

#include "game/match/match_record.h"

namespace game {

class Gamefield;

/// Empty while the unit is not in the scene.
ObjectRef ModelOf(const CharacterData& unit);

/// Stands a unit that has its model on a cell, facing the other side, and makes that the cell it returns to.
void PlaceUnit(Gamefield& field, CharacterData& unit, Cell cell);
/// Builds the heroes of the record's board list on their cells.
void BuildBoardHeroes(const MatchRecord& record, int seat);
/// Takes a hero off the own board: out of its cell, the board list, the scene and the synergy bar.
void RemoveFromOwnBoard(UnitPtr hero);
/// Takes the units out of the scene, and empties the list.
void DestroyUnits(UnitList& units);

/// A random cell of the own half on which none of these heroes stands; nothing when there is none.
std::optional<Cell> GetFreePosition(const UnitList& board);
/// Moves a hero from the hand list to a cell of the board list, without building it.
void SetToField(MatchRecord& record, UnitPtr hero, Cell cell);
/// Does that with random heroes and cells until the board is full or the hand empty, and answers those heroes.
UnitList FillBoardFromHand(MatchRecord& record);

}  // namespace game
