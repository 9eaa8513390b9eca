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

/// A picture that lives on the graphics device. What is written waits in memory only until it is next drawn.
class Texture {
 public:
  /// Only the parts that have been written may be drawn.
  explicit Texture(glm::ivec2 size) : _size(size) {}
  explicit Texture(Bitmap bitmap);

  glm::ivec2 Size() const { return _size; }
  /// Changes with each write, and no two textures ever share one.
  std::uint64_t Version() const { return _version; }
  /// `at` is counted from the top left.
  void Write(glm::ivec2 at, Bitmap patch);

 private:
  friend class TextureUploader;

  struct Patch {
    glm::ivec2 at;
    Bitmap bitmap;  ///< Its alpha is multiplied in.
  };

  static std::uint64_t NextVersion();

  glm::ivec2 _size;
  std::uint64_t _version = NextVersion();
  std::vector<Patch> _waiting;
  std::shared_ptr<void> _onTheDevice;
};

}  // namespace engine
