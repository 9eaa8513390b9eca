// Square tiles over a picture, marked where boxes reach, and the few boxes that the marked ones make.
#pragma once

#include <span>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

class Tiles {
 public:
  Tiles(glm::ivec2 pixels, int side);
  /// With every tile that `boxes` touch.
  Tiles(std::span<const PixelBox> boxes, glm::ivec2 pixels, int side);

  /// Every tile that `box` touches.
  void Mark(PixelBox box);
  /// Only the tiles that lie wholly within `box`.
  void MarkWithin(PixelBox box);
  Tiles& Add(const Tiles& other);
  Tiles& Remove(const Tiles& other);

  glm::ivec2 Pixels() const { return _pixels; }
  glm::ivec2 Count() const { return _count; }
  int Side() const { return _side; }
  bool IsMarked(glm::ivec2 tile) const { return _marked[tile.y * _count.x + tile.x]; }
  /// The pixels of `tile` that lie on the picture.
  PixelBox BoxOf(glm::ivec2 tile) const;

  /// Runs of marked tiles in a row, joined with those of the same width just below. They may reach past the picture.
  std::vector<PixelBox> Boxes() const;

 private:
  void Mark(glm::ivec2 first, glm::ivec2 end);

  glm::ivec2 _pixels;
  int _side;
  glm::ivec2 _count;
  std::vector<char> _marked;  ///< Row by row.
};

}  // namespace engine
