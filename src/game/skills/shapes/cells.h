// The areas of the board that skills cover. Cells come by x and then by y, and none is off the board.
#pragma once

#include <optional>
#include <vector>

#include "game/battle/gamefield.h"

namespace game {

using Cells = std::vector<Cell>;

inline Cells SquareFrom(Cell corner, int side) {
  Cells cells;
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) cells.push_back(corner + Cell{x, y});
  }
  std::erase_if(cells, Gamefield::IsOutOfRangeBoard);
  return cells;
}

/// With an even side it reaches one cell further towards the lower coordinates.
inline Cells SquareAround(Cell centre, int side) { return SquareFrom(centre - side / 2, side); }

inline Cells CellsWithin(Cell centre, int range) { return SquareAround(centre, 2 * range + 1); }

inline void DropTaken(Cells& cells, const Gamefield& board) {
  std::erase_if(cells, [&](Cell cell) { return !board.IsFree(cell); });
}

inline Cells FreeCellsWithin(const Gamefield& board, Cell centre, int range) {
  Cells cells = CellsWithin(centre, range);
  DropTaken(cells, board);
  return cells;
}

/// One of those that are still free.
inline std::optional<Cell> PickRandomFree(Cells cells, const Gamefield& board) {
  DropTaken(cells, board);
  if (cells.empty()) return std::nullopt;
  return Random::Pick(cells);
}

/// Grows with the straight-line distance, and is exact, so that ties are ties.
inline int SquaredDistance(Cell a, Cell b) {
  const Cell apart = a - b;
  return apart.x * apart.x + apart.y * apart.y;
}

}  // namespace game
