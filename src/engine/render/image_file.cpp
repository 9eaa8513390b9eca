/*
 * Converts between Bitmaps and picture files through SDL surfaces and streams. Encoding lends the
 * bitmap's pixels to a surface and writes into memory, and SavePng puts the result on disk. Both
 * loaders end in ToBitmap, and a failed SDL step ends in Fail, which adds SDL's own message.
 */
#include "engine/render/image_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int channels = Bitmap::channels;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Expects four bytes a pixel. Rows are copied one by one because `pitch` may be longer than the
// pixels: at width 3 only the first 12 bytes of each row are taken.
Bitmap ToBitmap(const Surface& surface) {
  Bitmap bitmap{{surface->w, surface->h}};
  for (int row = 0; row < surface->h; ++row) {
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), first, first + surface->w * channels);
  }
  return bitmap;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y,
                                         channels * 8, bitmap.size.x * channels, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Even noise, with a filter byte for each row and the headers, stays below this.
  std::string bytes(bitmap.pixels.size() * 3 / 2 + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The 0 leaves the stream open, as its position is still needed.
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) Fail("Cannot make a PNG");
  // The position after writing is the length of the PNG; the rest of the buffer is cut off.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  // Flushing first brings out write errors that buffering would hide.
  if (!(out << EncodePng(bitmap)).flush()) throw std::runtime_error("Cannot write " + file.string());
}

Bitmap LoadSvg(const std::filesystem::path& file, glm::ivec2 size) {
  const Stream stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
  const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr, SDL_FreeSurface);
  if (!surface) Fail("Cannot read " + file.string());
  return ToBitmap(surface);
}

Bitmap DecodeImage(std::string_view bytes) {
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  // Files come in many pixel layouts, so all are converted to the byte order that a Bitmap has.
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) Fail("Cannot read a picture");
  return ToBitmap(rgba);
}

}  // namespace engine
