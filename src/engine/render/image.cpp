#include "engine/render/image.h"

#include <algorithm>

namespace engine {

void Texture::Write(glm::ivec2 at, const Bitmap& patch) {
  constexpr int channels = 4;
  for (int row = 0; row < patch.size.y; ++row) {
    std::copy_n(patch.pixels.begin() + row * patch.size.x * channels, patch.size.x * channels,
                _bitmap.pixels.begin() + ((at.y + row) * _bitmap.size.x + at.x) * channels);
  }
  const glm::ivec2 rows{at.y, at.y + patch.size.y};
  const bool unchanged = _changedRows.x == _changedRows.y;
  _changedRows = unchanged ? rows : glm::ivec2{std::min(_changedRows.x, rows.x), std::max(_changedRows.y, rows.y)};
}

}  // namespace engine
