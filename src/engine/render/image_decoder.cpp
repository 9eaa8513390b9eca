/*
 * Decodes picture bytes held in memory into RGBA pixels by way of SDL surfaces, which free
 * themselves on every path, and throws when loading or conversion fails.
 */
#include "engine/render/image_decoder.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

Bitmap DecodeImage(std::string_view bytes) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // The final 1 makes SDL_image close the stream, so nothing here has to.
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) throw std::runtime_error(fmt::format("A picture cannot be read: {}", SDL_GetError()));
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  return {{rgba->w, rgba->h}, {pixels, pixels + rgba->pitch * rgba->h}};
}

}  // namespace engine
