#include "engine/render/image.h"

#include "engine/render/pixels.h"

namespace engine {

Texture::Texture(Bitmap bitmap) : _size(bitmap.size) { Write({0, 0}, std::move(bitmap)); }

void Texture::Write(glm::ivec2 at, Bitmap patch) {
  MultiplyAlphaIn(patch.pixels);
  if (!patch.pixels.empty()) _waiting.push_back({at, std::move(patch)});
}

}  // namespace engine
