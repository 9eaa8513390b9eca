#include "engine/render/image.h"

#include <algorithm>

namespace engine {

void Texture::Write(glm::ivec2 at, const Bitmap& patch) {
  if (patch.pixels.empty()) return;
  for (int row = 0; row < patch.size.y; ++row) {
    std::copy_n(patch.At(0, row), patch.size.x * Bitmap::channels, _bitmap.At(at.x, at.y + row));
  }
  const glm::ivec2 rows{at.y, at.y + patch.size.y};
  const bool unchanged = _changedRows.x == _changedRows.y;
  _changedRows = unchanged ? rows : glm::ivec2{std::min(_changedRows.x, rows.x), std::max(_changedRows.y, rows.y)};
}

}  // namespace engine
