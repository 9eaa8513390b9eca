// Textures on the device, all with their alpha multiplied in.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

class TextureUploader {
 public:
  /// Binds the device's copy, after bringing it up to date.
  static void Bind(Texture& texture);
};

/// The textures of brushes on one sheet. Each is read and added when it is first drawn.
class BrushAtlas {
 public:
  struct Region {
    Vec2 corner;
    Vec2 size;
  };

  BrushAtlas();

  void Bind() const { glBindTexture(GL_TEXTURE_2D, _sheet); }
  Region RegionOf(int texture);

 private:
  Region Add(const Bitmap& picture);
  glm::ivec2 FindRoom(glm::ivec2 size);

  gl::Name _sheet{gl::Name::Texture};
  std::vector<std::optional<Region>> _regions;
  std::map<int, glm::ivec2> _shelfEnds;  ///< By the shelf's height.
  int _heightUsed = 0;
};

}  // namespace engine
