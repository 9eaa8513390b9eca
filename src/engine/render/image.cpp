#include "engine/render/image.h"

#include "engine/render/pixels.h"

namespace engine {

Texture::Texture(Bitmap bitmap) : _size(bitmap.size) { Write({0, 0}, std::move(bitmap)); }

std::uint64_t Texture::NextVersion() {
  // Textures are written on the main thread alone.
  static std::uint64_t last = 0;
  return ++last;
}

void Texture::Write(glm::ivec2 at, Bitmap patch) {
  _version = NextVersion();
  MultiplyAlphaIn(patch.pixels);
  if (!patch.pixels.empty()) _waiting.push_back({at, std::move(patch)});
}

}  // namespace engine
