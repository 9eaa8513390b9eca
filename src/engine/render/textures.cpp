#include "engine/render/textures.h"

#include <stdexcept>

#include "engine/render/brush.h"
#include "engine/render/image_file.h"
#include "engine/render/pixels.h"

namespace engine {
namespace {

const glm::ivec2 sheetSize{2048, 1280};
constexpr int levels = 4;
/// One pixel of the smallest level, so that neighbours never bleed into each other.
constexpr int border = 1 << (levels - 1);

}  // namespace

void TextureUploader::Bind(Texture& texture) {
  const Bitmap& bitmap = texture._bitmap;
  if (!texture._onTheDevice) {
    const auto name = std::make_shared<gl::Name>(gl::Name::Texture);
    gl::AllocateTexture(*name, GL_RGBA8, bitmap.size);
    texture._onTheDevice = name;
    texture._changedRows = {0, bitmap.size.y};
  }
  glBindTexture(GL_TEXTURE_2D, *static_cast<const gl::Name*>(texture._onTheDevice.get()));

  constexpr int rowsAtOnce = 64;
  const glm::ivec2 changed = std::exchange(texture._changedRows, glm::ivec2{0});
  for (int first = changed.x; first < changed.y; first += rowsAtOnce) {
    const int count = std::min(rowsAtOnce, changed.y - first);
    std::vector<std::uint8_t> rows(bitmap.At(0, first), bitmap.At(0, first) + count * bitmap.size.x * Bitmap::channels);
    MultiplyAlphaIn(rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  }
}

BrushAtlas::BrushAtlas() : _regions(Brush::TextureFiles().size()) {
  gl::AllocateTexture(_sheet, GL_RGBA8, sheetSize, levels);
}

BrushAtlas::Region BrushAtlas::RegionOf(int texture) {
  std::optional<Region>& region = _regions[texture];
  if (!region) region = Add(LoadSvg(Brush::TextureFiles()[texture]));
  return *region;
}

BrushAtlas::Region BrushAtlas::Add(const Bitmap& picture) {
  Bitmap cell = Padded(picture, border);
  MultiplyAlphaIn(cell.pixels);
  const glm::ivec2 at = FindRoom((cell.size + border - 1) / border * border);
  Bind();
  for (int level = 0; level < levels; ++level, cell = Halved(cell)) {
    glTexSubImage2D(GL_TEXTURE_2D, level, at.x >> level, at.y >> level, cell.size.x, cell.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, cell.pixels.data());
  }
  return {Vec2{at + border} / Vec2{sheetSize}, Vec2{picture.size} / Vec2{sheetSize}};
}

glm::ivec2 BrushAtlas::FindRoom(glm::ivec2 size) {
  glm::ivec2& end = _shelfEnds.try_emplace(size.y, sheetSize).first->second;
  if (end.x + size.x > sheetSize.x) {
    if (_heightUsed + size.y > sheetSize.y) throw std::runtime_error("The textures do not fit into their atlas");
    end = {0, _heightUsed};
    _heightUsed += size.y;
  }
  return std::exchange(end, end + glm::ivec2{size.x, 0});
}

}  // namespace engine
