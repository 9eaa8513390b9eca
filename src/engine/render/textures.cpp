/*
 * Brings textures to the device: ordinary ones with the pieces that wait for upload, and brush
 * pictures packed into one sheet of two channels. RegionOf loads a picture at its first request
 * and remembers where it went. Add pads it, finds it a place and uploads it at every level. Room
 * on the sheet is handed out in shelves and is not given back.
 */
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

/// Brushes are grey, so red and alpha say all.
std::vector<std::uint8_t> GreyAndAlpha(const Bitmap& bitmap) {
  std::vector<std::uint8_t> pairs(bitmap.pixels.size() / 2);
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    // Two bytes are kept of every four: i = 2 is the second pixel and reads bytes 4 and 7.
    pairs[i] = bitmap.pixels[2 * i];
    pairs[i + 1] = bitmap.pixels[2 * i + 3];
  }
  return pairs;
}

}  // namespace

void TextureUploader::Bind(Texture& texture) {
  if (!texture._onTheDevice) {
    const auto name = std::make_shared<gl::Name>(gl::Name::Texture);
    gl::AllocateTexture(*name, GL_RGBA8, texture.Size());
    texture._onTheDevice = name;
  }
  glBindTexture(GL_TEXTURE_2D, *static_cast<const gl::Name*>(texture._onTheDevice.get()));
  // The exchange empties the queue, so a piece is uploaded once.
  for (const auto& [at, bitmap] : std::exchange(texture._waiting, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }
}

BrushAtlas::BrushAtlas() : _regions(Brush::TextureFiles().size()) {
  gl::AllocateTexture(_sheet, GL_RG8, sheetSize, levels);
  // Red holds the grey and green the alpha; the swizzles let shaders read the sheet like any RGBA
  // texture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_GREEN);
  // Rows of two-byte pixels need not fill a multiple of four bytes, which OpenGL expects by
  // default. This is global state and holds for later uploads too.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

BrushAtlas::Region BrushAtlas::RegionOf(int texture) {
  std::optional<Region>& region = _regions[texture];
  if (!region) region = Add(LoadSvg(Brush::TextureFiles()[texture]));
  return *region;
}

BrushAtlas::Region BrushAtlas::Add(const Bitmap& picture) {
  Bitmap cell = Padded(picture, border);
  MultiplyAlphaIn(cell.pixels);
  // Sizes round up to multiples of the border, 53 to 56, so that places divide evenly at every
  // level and `at >> level` loses nothing.
  const glm::ivec2 at = FindRoom((cell.size + border - 1) / border * border);
  Bind();
  for (int level = 0; level < levels; ++level, cell = Halved(cell)) {
    glTexSubImage2D(GL_TEXTURE_2D, level, at.x >> level, at.y >> level, cell.size.x, cell.size.y, GL_RG,
                    GL_UNSIGNED_BYTE, GreyAndAlpha(cell).data());
  }
  // The region leaves the padding out.
  return {Vec2{at + border} / Vec2{sheetSize}, Vec2{picture.size} / Vec2{sheetSize}};
}

glm::ivec2 BrushAtlas::FindRoom(glm::ivec2 size) {
  // A height seen for the first time starts with a full shelf, so the test below opens a real one.
  // Cells share a shelf only when their rounded heights are equal.
  glm::ivec2& end = _shelfEnds.try_emplace(size.y, sheetSize).first->second;
  if (end.x + size.x > sheetSize.x) {
    if (_heightUsed + size.y > sheetSize.y) throw std::runtime_error("The textures do not fit into their atlas");
    end = {0, _heightUsed};
    _heightUsed += size.y;
  }
  return std::exchange(end, end + glm::ivec2{size.x, 0});
}

}  // namespace engine
