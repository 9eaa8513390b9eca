/*
 * Puts a finished picture in the window in one of two ways. Under X11 with software rendering,
 * ShowBoxes reads the repainted boxes back from OpenGL into the window's surface and has SDL
 * update just those. Otherwise, or when the surface does not fit, ShowWhole copies the picture to
 * the default framebuffer and swaps. _isStale, _surface and _picture tell when the surface's old
 * content no longer counts, and then the whole picture is read instead.
 */
#include "engine/platform/presenter.h"

#include <SDL.h>

#include <cstring>
#include <span>
#include <string_view>

#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int bytesPerPixel = 4;

std::uint32_t Pixel(const std::uint8_t* rgba, const SDL_PixelFormat& format) {
  return std::uint32_t{rgba[0]} << format.Rshift | std::uint32_t{rgba[1]} << format.Gshift |
         std::uint32_t{rgba[2]} << format.Bshift | format.Amask;
}

/// `rect` of the surface holds the picture's RGBA, with its rows bottom up: turns it into the surface's own pixels.
void Convert(SDL_Rect rect, SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  const auto row = [&](int index) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(rect.y + index) * surface.pitch +
           static_cast<std::size_t>(rect.x) * bytesPerPixel;
  };
  // Rows swap in pairs from the outside in. With 3 rows these are (0, 2) and (1, 1), so the middle
  // row is converted too; both pixels are read before either is written.
  for (int top = 0, bottom = rect.h - 1; top <= bottom; ++top, --bottom) {
    std::uint8_t* upper = row(top);
    std::uint8_t* lower = row(bottom);
    for (int x = 0; x < rect.w * bytesPerPixel; x += bytesPerPixel) {
      const std::uint32_t fromLower = Pixel(lower + x, format);
      const std::uint32_t fromUpper = Pixel(upper + x, format);
      std::memcpy(upper + x, &fromLower, bytesPerPixel);
      std::memcpy(lower + x, &fromUpper, bytesPerPixel);
    }
  }
}

}  // namespace

Presenter::Presenter(SDL_Window* window, bool inSoftware)
    : _window(window), _showsBoxes(inSoftware && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
  if (!_showsBoxes) return;
  // Otherwise SDL would make the window's surface a texture, drawn by a second context of its own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_AddEventWatch(Watch, this);
}

Presenter::~Presenter() {
  if (_showsBoxes) SDL_DelEventWatch(Watch, this);
}

// SDL may call this from another thread, so it does no more than set a flag for the next
// ShowBoxes.
int Presenter::Watch(void* presenter, SDL_Event* event) {
  auto& self = *static_cast<Presenter*>(presenter);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self._window))
    self._isStale.store(true);
  return 0;
}

void Presenter::Show(const gl::Target& picture, const std::vector<PixelBox>& repainted) {
  if (!_showsBoxes || !ShowBoxes(picture, repainted)) ShowWhole(picture);
}

bool Presenter::ShowBoxes(const gl::Target& picture, const std::vector<PixelBox>& repainted) {
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  const glm::ivec2 size = picture.Size();
  if (!surface || surface->format->BytesPerPixel != bytesPerPixel || surface->w != size.x || surface->h != size.y) {
    // Forgetting the surface makes the next one that fits count as new, and so be filled whole.
    _surface = nullptr;
    return false;
  }
  const bool isNewSurface = std::exchange(_surface, surface) != surface;
  const bool isNewPicture = std::exchange(_picture, picture.Serial()) != picture.Serial();
  // The flag is cleared before the pixels are read, so an event during the copy makes the next
  // picture whole again. The two exchanges above stand apart because || could skip them.
  const bool isWhole = _isStale.exchange(false) || isNewSurface || isNewPicture;
  const PixelBox whole{{0, 0}, size};
  const std::span<const PixelBox> boxes = isWhole ? std::span(&whole, 1) : std::span(repainted);
  // Each box is read straight into its place in the surface, upside down, and turned there.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
  glPixelStorei(GL_PACK_ROW_LENGTH, surface->pitch / bytesPerPixel);
  _rects.clear();
  for (const PixelBox& given : boxes) {
    const PixelBox box = given.Intersect(whole);
    if (box.IsEmpty()) continue;
    // OpenGL counts rows from the bottom, the surface from the top: in a picture 100 high, a box
    // from 10 to 30 starts at row 70.
    const SDL_Rect& rect = _rects.emplace_back(box.min.x, size.y - box.max.y, box.Size().x, box.Size().y);
    glReadPixels(box.min.x, box.min.y, rect.w, rect.h, GL_RGBA, GL_UNSIGNED_BYTE,
                 static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(rect.y) * surface->pitch +
                     static_cast<std::size_t>(rect.x) * bytesPerPixel);
    Convert(rect, *surface);
  }
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  if (!_rects.empty()) SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
  return true;
}

void Presenter::ShowWhole(const gl::Target& picture) {
  picture.CopyTo(0, GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(_window);
  // The swap went past the surface, so what that holds no longer matches the window.
  _isStale.store(true);
}

}  // namespace engine
