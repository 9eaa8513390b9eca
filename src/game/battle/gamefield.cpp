/*
 * Keeps the state and unit of each cell, and answers who stands near whom. The nearest-enemy
 * search walks square rings outwards, while the group queries all go through UnitsInSquare and
 * differ only in their test. Both read cells through LivingUnitOn, which drops the dead and
 * anything off the board. State and unit are separate fields that the writing methods must keep in
 * agreement, and a unit's own coordPos is a further copy that only MoveUnit updates.
 */
#include "game/battle/gamefield.h"

#include <algorithm>

#include "engine/base/console.h"
#include "game/battle/character_data.h"
#include "game/battle/path_finding.h"

namespace game {
namespace {

/// Calls `visit` for the cells at that distance, clockwise from straight ahead, until it answers true.
template <class Visitor>
bool WalkRing(Cell centre, int radius, Visitor visit) {
  // The five legs form a closed square of 8 * radius cells, starting in the middle of its upper
  // side. Radius 0 visits nothing, not even the centre.
  const std::pair<Cell, int> legs[] = {
      {{1, 0}, radius}, {{0, -1}, 2 * radius}, {{-1, 0}, 2 * radius}, {{0, 1}, 2 * radius}, {{1, 0}, radius}};
  Cell cell = centre + Cell{0, radius};
  for (const auto& [step, length] : legs) {
    for (int i = 0; i < length; ++i, cell += step) {
      if (visit(cell)) return true;
    }
  }
  return false;
}

/// The cells that a blow in `direction` splashes onto, measured from its target.
std::array<Cell, 5> SplashPattern(Cell direction) {
  // For a diagonal blow of (1, 1) this gives (1, 1), (1, 0), (2, 0), (0, 1) and (0, 2).
  if (direction.x != 0 && direction.y != 0) {
    const Cell alongX{direction.x, 0};
    const Cell alongY{0, direction.y};
    return {direction, alongX, 2 * alongX, alongY, 2 * alongY};
  }
  // For a blow of (0, 1) this gives both sides, (1, 0) and (-1, 0), and the three cells behind:
  // (1, 1), (-1, 1) and (0, 1).
  const Cell across{direction.y, direction.x};
  return {across, -across, direction + across, direction - across, direction};
}

bool CanBeStruck(const CharacterData& unit, bool isAddInvisibles) {
  return !unit.IsMagicImmune() && (isAddInvisibles || !unit.IsInvisible());
}

}  // namespace

Gamefield::Gamefield(ObjectRef grid) : _grid(std::move(grid)) { UpdateCellWorldPositions(); }

void Gamefield::UpdateCellWorldPositions() {
  for (int y = 0; y < FIELD_SIZE; ++y) {
    // The scene nests columns inside rows, whereas `_places` is indexed by x first. Clearing and
    // swapping cells leave the plates alone.
    for (int x = 0; x < FIELD_SIZE; ++x) At({x, y}).plate = _grid->Child(y)->Child(x);
  }
}

void Gamefield::ClearBattlefield() {
  for (int y = 0; y < FIELD_SIZE; ++y) {
    for (int x = 0; x < FIELD_SIZE; ++x) ClearCell({x, y});
  }
}

void Gamefield::SetUnit(Cell cell, UnitRef unit, bool isPlayer) {
  At(cell).state = isPlayer ? CellState::Own : CellState::Enemy;
  At(cell).unit = std::move(unit);
}

void Gamefield::ClearCell(Cell cell) {
  At(cell).state = CellState::Free;
  At(cell).unit = {};
}

void Gamefield::SetCellStatus(Cell cell, CellState state, UnitRef unit) {
  At(cell).state = state;
  if (unit || state == CellState::Fallen) At(cell).unit = std::move(unit);
}

void Gamefield::SwapCells(Cell a, Cell b) {
  if (IsOutOfRangeBoard(a) || IsOutOfRangeBoard(b)) return;
  std::swap(At(a).state, At(b).state);
  std::swap(At(a).unit, At(b).unit);
}

void Gamefield::MoveUnit(CharacterData& unit, Cell cell) {
  // The swap needs the old coordPos, so that is overwritten only afterwards.
  SwapCells(unit.coordPos, cell);
  unit.coordPos = cell;
}

CellState Gamefield::CheckIsEmpty(Cell cell) const {
  return IsOutOfRangeBoard(cell) ? CellState::Fallen : At(cell).state;
}

Cell Gamefield::CheckIsBackCellEmpty(Cell startCell, Cell endCell) const {
  // A blow from (2, 2) to (4, 4) steps by (1, 1), so the cell behind is (5, 5). Beyond the edge,
  // IsFree answers false and the result is `noCell`.
  const Cell behind = endCell + StepTowards(startCell, endCell);
  return IsFree(behind) ? behind : noCell;
}

CharacterData* Gamefield::LivingUnitOn(Cell cell) const {
  CharacterData* unit = IsOutOfRangeBoard(cell) ? nullptr : At(cell).unit.Pointer();
  return unit && unit->IsAlive() ? unit : nullptr;
}

UnitRef Gamefield::FindNearestEnemie(const CharacterData& unit, int radius, bool isPathNeed) const {
  CharacterData* found = nullptr;
  const auto holdsTarget = [&](Cell cell) {
    // `found` is overwritten at every cell, so it holds a valid answer only when WalkRing returns
    // true. The path search comes last because it is the costliest test.
    found = LivingUnitOn(cell);
    return found && found->isEnemy != unit.isEnemy && !found->IsInvisible() &&
           (!isPathNeed || !GetPathToEnemie(unit, *found).empty());
  };
  // Ring 7 reaches the far edge from any cell of the board, so larger rings are pointless.
  for (; radius < FIELD_SIZE; ++radius) {
    if (WalkRing(unit.coordPos, radius, holdsTarget)) return found;
  }
  return {};
}

std::vector<Cell> Gamefield::GetPathToEnemie(const CharacterData& unit, const CharacterData& opponent) const {
  PathFinding::Grid grid;
  for (int x = 0; x < FIELD_SIZE; ++x) {
    for (int y = 0; y < FIELD_SIZE; ++y) {
      const Cell cell{x, y};
      const CellState state = At(cell).state;
      // Both ends are occupied by the units themselves, and would otherwise block their own path.
      grid.Find(cell)->walkable =
          state == CellState::Free || state == CellState::Fallen || cell == unit.coordPos || cell == opponent.coordPos;
    }
  }
  return PathFinding::Pathfinding::FindPath(grid, unit.coordPos, opponent.coordPos, unit.rangeType == Range::MELEE);
}

template <class Test>
UnitRefs Gamefield::UnitsInSquare(Cell centre, int range, Test keeps) const {
  // Clipping to the board lets callers pass a square that hangs over the edge: centre (0, 7) with
  // range 2 covers x 0 to 2 and y 5 to 7.
  const Cell first = glm::max(centre - range, 0);
  const Cell last = glm::min(centre + range, FIELD_SIZE - 1);
  UnitRefs units;
  for (int x = first.x; x <= last.x; ++x) {
    for (int y = first.y; y <= last.y; ++y) {
      CharacterData* unit = LivingUnitOn({x, y});
      if (unit && keeps(*unit, Cell{x, y} - centre)) units.emplace_back(unit);
    }
  }
  return units;
}

UnitRefs Gamefield::GetAllOpponentsInRange(const CharacterData& unit, int range, bool isAddInvisibles) const {
  return UnitsInSquare(unit.coordPos, range, [&](const CharacterData& other, Cell offset) {
    return offset != Cell{0} && other.isEnemy != unit.isEnemy && CanBeStruck(other, isAddInvisibles);
  });
}

UnitRefs Gamefield::GetAllOpponentssInMeeleRange(const CharacterData& unit, bool isAddInvisibles) const {
  return UnitsInSquare(unit.coordPos, 1, [&](const CharacterData& other, Cell offset) {
    // Exactly one step along one axis: the four diagonal neighbours do not count.
    const bool isBeside = std::abs(offset.x) + std::abs(offset.y) == 1;
    return isBeside && other.isEnemy != unit.isEnemy && CanBeStruck(other, isAddInvisibles);
  });
}

UnitRefs Gamefield::GetAllTargetsForRicochet(const CharacterData& unit, int range) const {
  return UnitsInSquare(unit.coordPos, range, [&](const CharacterData& other, Cell offset) {
    return offset != Cell{0} && other.isEnemy == unit.isEnemy && CanBeStruck(other, false);
  });
}

UnitRefs Gamefield::GetAllAllyesInRange(const CharacterData& unit, int range) const {
  return UnitsInSquare(unit.coordPos, range, [&](const CharacterData& other, Cell offset) {
    // Without CanBeStruck, invisible and magic-immune allies are included.
    return offset != Cell{0} && other.isEnemy == unit.isEnemy;
  });
}

UnitRefs Gamefield::GetAllAllyesInRangeArea(bool isEnemie, Cell centre, int range) const {
  return UnitsInSquare(centre, range, [&](const CharacterData& other, Cell) { return other.isEnemy == isEnemie; });
}

UnitRefs Gamefield::GetAllTargetsForSplashDamage(const CharacterData& unit) const {
  if (!unit.target) return {};
  // The farthest cells of a diagonal pattern lie two away from the target.
  constexpr int reach = 2;
  const auto pattern = SplashPattern(StepTowards(unit.coordPos, unit.target->coordPos));
  return UnitsInSquare(unit.target->coordPos, reach, [&](const CharacterData& other, Cell offset) {
    // Splash also reaches invisible opponents, but not magic-immune ones.
    return std::ranges::count(pattern, offset) > 0 && other.isEnemy != unit.isEnemy && CanBeStruck(other, true);
  });
}

void Gamefield::ShowField() const {
  const std::string rule(28, '-');
  engine::console::Log(rule);
  // The highest y is printed first, so that straight ahead points up.
  for (int y = FIELD_SIZE - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < FIELD_SIZE; ++x) row += std::to_string(static_cast<int>(GetCellData({x, y})));
    engine::console::Log(row);
  }
  engine::console::Log(rule);
}

}  // namespace game
