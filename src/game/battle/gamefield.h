// The board of one seat: what stands on each cell, where the cell lies in the scene, and who is near whom.
// It lives as long as its match, and does not own the units. Only CheckIsEmpty, SwapCells and the queries accept a
// cell off the board; the others throw.
#pragma once

#include <array>
#include <vector>

#include "game/battle/unit_types.h"

namespace game {

enum class CellState {
  Fallen = -1,  ///< A unit fell here: paths may cross it, but nothing is placed on it.
  Free = 0,
  Own = 1,
  Enemy = 2,
};

class Gamefield final : public Trackable {
 public:
  static constexpr int FIELD_SIZE = 8;

  /// The first eight children of `grid` are the rows, and theirs the plates.
  explicit Gamefield(ObjectRef grid);

  const ObjectRef& Grid() const { return _grid; }
  void UpdateCellWorldPositions();
  Vec3 GetCellPosition(Cell cell) const { return At(cell).plate->Position(); }
  static bool IsOutOfRangeBoard(Cell cell) {
    return cell.x < 0 || cell.y < 0 || cell.x >= FIELD_SIZE || cell.y >= FIELD_SIZE;
  }

  void ClearBattlefield();
  void SetUnit(Cell cell, UnitRef unit, bool isPlayer);
  void ClearCell(Cell cell);
  /// Without a `unit` the cell keeps its own, unless it is marked as fallen.
  void SetCellStatus(Cell cell, CellState state, UnitRef unit = {});
  /// Leaves the units' own `coordPos` alone.
  void SwapCells(Cell a, Cell b);
  /// Swaps the unit's cell with `cell`, and makes that its `coordPos`.
  void MoveUnit(CharacterData& unit, Cell cell);

  /// Fallen for a cell off the board.
  CellState CheckIsEmpty(Cell cell) const;
  bool IsFree(Cell cell) const { return CheckIsEmpty(cell) == CellState::Free; }
  CellState GetCellData(Cell cell) const { return At(cell).state; }
  const UnitRef& GetCellCharacter(Cell cell) const { return At(cell).unit; }
  /// The free cell straight beyond `endCell`, or `noCell`.
  Cell CheckIsBackCellEmpty(Cell startCell, Cell endCell) const;

  /// The first visible opponent on the rings from `radius` outwards, each walked clockwise from straight ahead.
  UnitRef FindNearestEnemie(const CharacterData& unit, int radius, bool isPathNeed) const;
  /// The cells to walk, first step first; empty when there is no way, or a melee unit is there already.
  std::vector<Cell> GetPathToEnemie(const CharacterData& unit, const CharacterData& opponent) const;

  // Living units within a square, by x and then by y. Only the allies include the magic-immune.

  UnitRefs GetAllOpponentsInRange(const CharacterData& unit, int range, bool isAddInvisibles = false) const;
  UnitRefs GetAllOpponentssInMeeleRange(const CharacterData& unit, bool isAddInvisibles = false) const;
  /// The visible allies of a unit that has just been struck.
  UnitRefs GetAllTargetsForRicochet(const CharacterData& unit, int range) const;
  UnitRefs GetAllAllyesInRange(const CharacterData& unit, int range) const;
  /// This one includes the centre.
  UnitRefs GetAllAllyesInRangeArea(bool isEnemie, Cell centre, int range) const;
  /// The opponents beside and behind the unit's target.
  UnitRefs GetAllTargetsForSplashDamage(const CharacterData& unit) const;

  /// Writes the cell states to the console.
  void ShowField() const;

 private:
  struct Place {
    CellState state = CellState::Free;
    UnitRef unit;
    ObjectRef plate;
  };

  Place& At(Cell cell) { return _places.at(cell.x).at(cell.y); }
  const Place& At(Cell cell) const { return _places.at(cell.x).at(cell.y); }
  /// Null also for a cell off the board.
  CharacterData* LivingUnitOn(Cell cell) const;
  template <class Test>
  UnitRefs UnitsInSquare(Cell centre, int range, Test keeps) const;

  ObjectRef _grid;
  std::array<std::array<Place, FIELD_SIZE>, FIELD_SIZE> _places;
};

/// The step of at most one cell on each axis that leads from one cell towards another.
inline Cell StepTowards(Cell from, Cell to) { return glm::clamp(to - from, -1, 1); }

}  // namespace game
