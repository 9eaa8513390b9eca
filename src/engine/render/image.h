// A picture in memory, and one that can be drawn. Neither needs a window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// RGBA bytes, top row first, alpha not multiplied in.
struct Bitmap {
  static constexpr int channels = 4;

  static Bitmap Blank(glm::ivec2 size) { return {size, std::vector<std::uint8_t>(size.x * size.y * channels)}; }
  std::uint8_t* At(int x, int y) { return &pixels[(y * size.x + x) * channels]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(y * size.x + x) * channels]; }

  glm::ivec2 size{0};
  std::vector<std::uint8_t> pixels;
};

/// A bitmap that the renderer uploads when it first draws it, and again after each change.
class Texture {
 public:
  explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

  const Bitmap& Pixels() const { return _bitmap; }
  /// Copies `patch` to a place counted from the top left. Only the changed rows are uploaded again.
  void Write(glm::ivec2 at, const Bitmap& patch);

 private:
  friend class TextureUploader;

  Bitmap _bitmap;
  glm::ivec2 _changedRows{0};          ///< First, and one past the last.
  std::shared_ptr<void> _onTheDevice;  ///< The renderer's copy.
};

}  // namespace engine
