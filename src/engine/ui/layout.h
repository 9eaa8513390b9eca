// Places an object's active children in order; their own anchors are then ignored, and their positions are offsets.
//   <row>, <column>   gap, padding, align="center|top-left|…", stretch="true" (children fill the other axis)
//   <grid>            the same, with cell="w h" and columns (none: as many as fit); gap may be "x y"
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine::ui {

class Layout : public Widget {
 public:
  /// Puts the children in their places.
  void Arrange() const;

  void Load(const Node& node) override;
  std::optional<Vec2> PreferredSize(float width) const override;

 protected:
  /// A child, and its place measured right and down from the top left of all the children.
  struct Cell {
    Rect* rect;
    bool shown;
    Vec2 corner{0};
    Vec2 size{0};
  };

  explicit Layout(Vec2 align) : _align(align) {}

  /// Sizes and places the cells within `room`, which may be endless, and answers how much they cover.
  /// A hidden one takes no room and is put where it would appear.
  virtual Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const = 0;
  Vec2 PlanLine(std::vector<Cell>& cells, Vec2 room, int axis) const;
  Vec2 Gap() const { return _gap; }
  /// Fractions from the top left.
  Vec2 Lean() const { return {_align.x, 1 - _align.y}; }

 private:
  std::vector<Cell> Cells() const;

  Vec2 _align;
  Vec2 _gap{0};
  Insets _padding;
  bool _stretch = false;
};

class Row final : public Layout {
 public:
  Row() : Layout({0.5f, 0.5f}) {}

 private:
  Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override { return PlanLine(cells, room, 0); }
};

class Column final : public Layout {
 public:
  Column() : Layout({0.5f, 1}) {}

 private:
  Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override { return PlanLine(cells, room, 1); }
};

class Grid final : public Layout {
 public:
  Grid() : Layout({0.5f, 1}) {}

  Vec2 CellSize() const { return _cell; }
  void SetCellSize(Vec2 size);
  int Columns() const { return _columns; }
  void SetColumns(int columns);

  void Load(const Node& node) override;

 private:
  Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override;

  Vec2 _cell{100};
  int _columns = 0;
};

}  // namespace engine::ui
