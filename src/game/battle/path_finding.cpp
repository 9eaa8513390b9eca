/*
 * Finds a cheapest path over the board with A*. FindPath gathers the goal cells, then keeps
 * closing the best open cell and opening its neighbours until a goal is closed or no open cell is
 * left. Goals, open cells and parents all point into the Grid that FindPath takes by value, so a
 * search marks only its own copy, and the pointers must not outlive the call.
 */
#include "game/battle/path_finding.h"

#include <algorithm>
#include <boost/container/static_vector.hpp>
#include <limits>

namespace game::PathFinding {
namespace {

constexpr int straightCost = 10;
constexpr int diagonalCost = 14;

/// The order decides between equally good paths.
const game::Cell neighbourOffsets[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
const game::Cell meleeOffsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

using Goals = boost::container::static_vector<const Cell*, std::size(meleeOffsets)>;
using OpenCells = boost::container::static_vector<Cell*, Grid::size * Grid::size>;

Goals FindGoals(Grid& grid, game::Cell targetPos, bool isMelee) {
  Goals goals;
  Cell* target = grid.Find(targetPos);
  if (!target) return goals;
  if (!isMelee) return {target};
  // Blocked so that a melee path cannot run through the target itself.
  target->walkable = false;
  for (const game::Cell offset : meleeOffsets) {
    const Cell* beside = grid.Find(targetPos + offset);
    if (beside && beside->walkable) goals.push_back(beside);
  }
  return goals;
}

// The distance ignores obstacles, so it never exceeds the real cost; this is why the first goal to
// be closed has a cheapest path. `goals` must not be empty.
int Estimate(const Cell& cell, const Goals& goals) {
  int least = std::numeric_limits<int>::max();
  for (const Cell* goal : goals) least = std::min(least, Pathfinding::GetDistance(cell.position, goal->position));
  return least;
}

/// Of equally good cells, the one that was opened first.
Cell& CloseBest(OpenCells& open) {
  const auto best =
      std::ranges::min_element(open, {}, [](const Cell* cell) { return std::pair(cell->FullCost(), cell->hCost); });
  // Taken before the erase, which invalidates `best`. Erasing in place keeps the opening order
  // that settles ties.
  Cell& cell = **best;
  open.erase(best);
  cell.visit = Cell::Visit::Closed;
  return cell;
}

void OpenNeighbours(Grid& grid, const Cell& current, const Goals& goals, OpenCells& open) {
  for (const game::Cell offset : neighbourOffsets) {
    Cell* neighbour = grid.Find(current.position + offset);
    if (!neighbour || !neighbour->walkable || neighbour->visit == Cell::Visit::Closed) continue;
    const int cost = current.gCost + Pathfinding::GetDistance(current.position, neighbour->position);
    if (neighbour->visit == Cell::Visit::None) {
      neighbour->visit = Cell::Visit::Open;
      neighbour->hCost = Estimate(*neighbour, goals);
      open.push_back(neighbour);
    } else if (cost >= neighbour->gCost) {
      continue;
    }
    // Reached for a new cell or a cheaper way: a diagonal step from a cell at 10 costs 24, which
    // replaces 30 but not 20 or 24.
    neighbour->gCost = cost;
    neighbour->parent = &current;
  }
}

// The start has no parent, so it is left out, and a start that is itself a goal gives an empty
// path.
std::vector<game::Cell> RetracePath(const Cell& endCell) {
  std::vector<game::Cell> path;
  for (const Cell* cell = &endCell; cell->parent; cell = cell->parent) path.push_back(cell->position);
  std::ranges::reverse(path);
  return path;
}

}  // namespace

Grid::Grid() {
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) _cells[x][y].position = {x, y};
  }
}

std::vector<game::Cell> Pathfinding::FindPath(Grid grid, game::Cell start, game::Cell targetPos, bool isMelee) {
  const Goals goals = FindGoals(grid, targetPos, isMelee);
  if (goals.empty() || !grid.Find(start)) return {};
  OpenCells open{grid.Find(start)};
  while (!open.empty()) {
    const Cell& current = CloseBest(open);
    if (std::ranges::count(goals, &current) > 0) return RetracePath(current);
    OpenNeighbours(grid, current, goals, open);
  }
  return {};
}

int Pathfinding::GetDistance(game::Cell a, game::Cell b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  // For dx 5 and dy 2, two diagonal steps cost 28 and three straight ones 30, together 58.
  return diagonalCost * std::min(dx, dy) + straightCost * std::abs(dx - dy);
}

}  // namespace game::PathFinding
