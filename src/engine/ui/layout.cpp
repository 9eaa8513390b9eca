/*
 * Measures and places children in a row, a column or a grid. PreferredSize and Arrange both
 * collect the cells and let Plan lay them out, the first in endless height, the second in the real
 * box. Plan counts down from the top left; Arrange aligns the result and turns it into the upward
 * coordinates of the rectangles.
 */
#include "engine/ui/layout.h"

#include <cmath>
#include <limits>

#include "engine/scene/scene_builder.h"

namespace engine::ui {
namespace {

const RegisterComponent<Row> rowRegistration("row");
const RegisterComponent<Column> columnRegistration("column");
const RegisterComponent<Grid> gridRegistration("grid");

}  // namespace

void Layout::Load(const Node& node) {
  Widget::Load(node);
  _align = ReadAlignment(node, "align", _align);
  node.Read("gap", _gap);
  node.Read("padding", _padding);
  node.Read("stretch", _stretch);
}

std::vector<Layout::Cell> Layout::Cells() const {
  std::vector<Cell> cells;
  for (const auto& child : Owner().OwnedChildren()) {
    Rect* rect = child->Find<Rect>();
    // Hidden children are kept but marked, so that they too get a place.
    if (rect && !rect->_free) cells.push_back({rect, child->IsActiveSelf()});
  }
  return cells;
}

std::optional<Vec2> Layout::PreferredSize(float width) const {
  std::vector<Cell> cells = Cells();
  return Plan(cells, {width - _padding.Total().x, std::numeric_limits<float>::infinity()}) + _padding.Total();
}

void Layout::Arrange() const {
  const Box room = Area().LocalBox().Inset(_padding);
  std::vector<Cell> cells = Cells();
  // Shares out the room left over: 300 wide with 200 covered and a lean of 0.5 starts at 50.
  const Vec2 start = (room.Size() - Plan(cells, room.Size())) * Lean();
  for (const Cell& cell : cells) {
    const Vec2 corner = start + cell.corner;
    const Vec2 bottomLeft{room.min.x + corner.x, room.max.y - corner.y - cell.size.y};
    cell.rect->Assign(bottomLeft + cell.rect->Pivot() * cell.size, cell.size);
  }
}

Vec2 Layout::PlanLine(std::vector<Cell>& cells, Vec2 room, int axis) const {
  const int across = 1 - axis;
  // Endless room has no rest to share, so there a growing cell is measured like the others.
  const auto grows = [&](const Cell& cell) { return cell.rect->_grow > 0 && std::isfinite(room[axis]); };
  const auto measure = [&](Cell& cell, Vec2 offered) {
    glm::bvec2 fixed;
    fixed[axis] = grows(cell);
    fixed[across] = (_stretch || cell.rect->Stretches()[across]) && std::isfinite(room[across]);
    cell.size = cell.rect->Measure(offered, fixed);
  };

  // One gap is added because each shown cell pays for one, though the last has none after it. In
  // 300 with gaps of 10, a cell of 100 and growers of 1 and 2 leave 310 - 110 - 10 - 10 = 180,
  // shared as 60 and 120.
  float spare = room[axis] + _gap[axis];
  float shares = 0;
  for (Cell& cell : cells) {
    if (!grows(cell)) measure(cell, room);
    if (!cell.shown) continue;
    spare -= cell.size[axis] + _gap[axis];
    shares += cell.rect->_grow;
  }

  Vec2 covered{0};
  float next = 0;
  for (Cell& cell : cells) {
    if (grows(cell)) {
      Vec2 offered = room;
      // A hidden grower is not in the shares; the maximum keeps a lone one from dividing by zero.
      offered[axis] = spare * cell.rect->_grow / std::max(shares, cell.rect->_grow);
      measure(cell, offered);
    }
    cell.corner[axis] = next;
    if (!cell.shown) continue;
    covered[axis] = next + cell.size[axis];
    covered[across] = std::max(covered[across], cell.size[across]);
    next = covered[axis] + _gap[axis];
  }
  // Needs a loop of its own, since the extent across is known only after the last cell is
  // measured.
  for (Cell& cell : cells) cell.corner[across] = (covered[across] - cell.size[across]) * Lean()[across];
  return covered;
}

void Grid::Load(const Node& node) {
  Layout::Load(node);
  node.Read("cell", _cell);
  node.Read("columns", _columns);
}

void Grid::SetCellSize(Vec2 size) {
  if (std::exchange(_cell, size) != size) Area().ContentChanged();
}

void Grid::SetColumns(int columns) {
  if (std::exchange(_columns, columns) != columns) Area().ContentChanged();
}

Vec2 Grid::Plan(std::vector<Cell>& cells, Vec2 room) const {
  constexpr float tolerance = 0.01f;
  const Vec2 step = _cell + Gap();
  // The tolerance saves a column that fits exactly from a rounding error, and the number of cells
  // bounds an endless width before it becomes an int. A room of 320 with cells of 100 and gaps of
  // 10 gives 330 / 110 = 3.
  const float fitting = std::min((room.x + Gap().x) / step.x + tolerance, static_cast<float>(cells.size()));
  const int columns = _columns > 0 ? _columns : std::max(1, static_cast<int>(fitting));
  Vec2 covered{0};
  int index = 0;
  for (Cell& cell : cells) {
    cell.size = _cell;
    // A hidden cell does not advance the index, so it shares its place with the next shown one.
    cell.corner = step * Vec2{index % columns, index / columns};
    if (!cell.shown) continue;
    covered = glm::max(covered, cell.corner + _cell);
    ++index;
  }
  return covered;
}

}  // namespace engine::ui
