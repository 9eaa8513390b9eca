/*
 * Lays a grid of square tiles over a picture, marks them from pixel boxes and turns the marks back
 * into boxes. Incoming boxes are cut to the picture first, which keeps tile indices within the
 * grid. Ends are exclusive, for pixels and tiles alike. Add and Remove pair marks by index, so
 * both grids need the same counts.
 */
#include "engine/render/tiles.h"

#include <algorithm>
#include <functional>

namespace engine {

// Counts round up, so a tile that is cut off by the edge still exists: 100 pixels in tiles of 32
// make 4.
Tiles::Tiles(glm::ivec2 pixels, int side)
    : _pixels(pixels),
      _side(side),
      _count((pixels + side - 1) / side),
      _marked(static_cast<std::size_t>(_count.x) * _count.y, false) {}

Tiles::Tiles(std::span<const PixelBox> boxes, glm::ivec2 pixels, int side) : Tiles(pixels, side) {
  for (const PixelBox& box : boxes) Mark(box);
}

void Tiles::Mark(PixelBox box) {
  const PixelBox inside = box.Intersect({{0, 0}, _pixels});
  // Rounds outwards: with tiles of 32, pixels 30 to 70 mark tiles 0 to 2.
  if (!inside.IsEmpty()) Mark(inside.min / _side, (inside.max + _side - 1) / _side);
}

void Tiles::MarkWithin(PixelBox box) {
  const PixelBox inside = box.Intersect({{0, 0}, _pixels});
  // Rounds inwards: with tiles of 32, pixels 30 to 70 mark only tile 1. A box that reaches the
  // picture's far edge also gets the last tile, though that may be cut off.
  const glm::ivec2 end{inside.max.x == _pixels.x ? _count.x : inside.max.x / _side,
                       inside.max.y == _pixels.y ? _count.y : inside.max.y / _side};
  Mark((inside.min + _side - 1) / _side, end);
}

Tiles& Tiles::Add(const Tiles& other) {
  std::ranges::transform(_marked, other._marked, _marked.begin(), std::logical_or{});
  return *this;
}

Tiles& Tiles::Remove(const Tiles& other) {
  std::ranges::transform(_marked, other._marked, _marked.begin(), [](char a, char b) { return a && !b; });
  return *this;
}

PixelBox Tiles::BoxOf(glm::ivec2 tile) const {
  return PixelBox{tile * _side, (tile + 1) * _side}.Intersect({{0, 0}, _pixels});
}

std::vector<PixelBox> Tiles::Boxes() const {
  std::vector<PixelBox> boxes;
  // Indices of the boxes that reached down to the previous row. They are not pointers, since
  // `boxes` moves its contents as it grows.
  std::vector<std::size_t> open;
  for (int y = 0; y < _count.y; ++y) {
    std::vector<std::size_t> stillOpen;
    const auto row = _marked.begin() + y * _count.x;
    const auto rowEnd = row + _count.x;
    for (auto run = std::find(row, rowEnd, true); run != rowEnd; run = std::find(run, rowEnd, true)) {
      const int x = static_cast<int>(run - row);
      run = std::find(run, rowEnd, false);
      const PixelBox box{glm::ivec2{x, y} * _side, glm::ivec2{run - row, y + 1} * _side};
      const auto above = std::ranges::find_if(
          open, [&](std::size_t index) { return boxes[index].min.x == box.min.x && boxes[index].max.x == box.max.x; });
      if (above != open.end()) {
        boxes[*above].max.y = box.max.y;
        stillOpen.push_back(*above);
      } else {
        stillOpen.push_back(boxes.size());
        boxes.push_back(box);
      }
    }
    // A box that this row did not continue drops out, so a gap of one row ends it for good.
    open = std::move(stillOpen);
  }
  return boxes;
}

void Tiles::Mark(glm::ivec2 first, glm::ivec2 end) {
  for (int y = first.y; y < end.y; ++y) {
    if (first.x < end.x) std::fill_n(_marked.begin() + y * _count.x + first.x, end.x - first.x, true);
  }
}

}  // namespace engine
