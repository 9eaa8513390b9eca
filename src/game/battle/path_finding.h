// A* over the board. A grid serves one search, and nothing here allocates but the answer.
#pragma once

#include <array>
#include <vector>

#include "game/battle/gamefield.h"

namespace game::PathFinding {

struct Cell {
  int FullCost() const { return gCost + hCost; }

  game::Cell position{0};
  bool walkable = true;
  enum class Visit : char { None, Open, Closed } visit = Visit::None;
  int gCost = 0;  ///< Of the best known way from the start.
  int hCost = 0;  ///< Estimated, to the nearest goal.
  const Cell* parent = nullptr;
};

class Grid {
 public:
  static constexpr int size = Gamefield::FIELD_SIZE;

  /// Every cell is walkable.
  Grid();

  /// Null outside the grid.
  Cell* Find(game::Cell position) {
    return Gamefield::IsOutOfRangeBoard(position) ? nullptr : &_cells[position.x][position.y];
  }

 private:
  std::array<std::array<Cell, size>, size> _cells;
};

struct Pathfinding {
  Pathfinding() = delete;

  /// The cells from the first step to the goal; empty when there is no way or no need. A melee unit's goals are the
  /// four cells beside `targetPos`, any other's that cell itself. A diagonal step may pass between two blocked cells.
  static std::vector<game::Cell> FindPath(Grid grid, game::Cell start, game::Cell targetPos, bool isMelee);
  /// 10 for a straight step and 14 for a diagonal one.
  static int GetDistance(game::Cell a, game::Cell b);
};

}  // namespace game::PathFinding
