// In a real window on an X server of the test's own: what the window shows is read back from the server.
#include "engine/platform/presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <gmock/gmock.h>

#include <bit>
#include <stdexcept>

#include "engine/platform/display.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/x_server.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

/// Red, green and blue of each pixel, rows from the top.
using Pixels = std::vector<std::array<int, 3>>;

Pixels Shown(SDL_Window* window) {
  const XWindow native(window);
  XImage* image =
      XGetImage(native.display, native.id, 0, 0, native.attributes.width, native.attributes.height, AllPlanes, ZPixmap);
  const auto channel = [&](unsigned long pixel, unsigned long mask) {
    return static_cast<int>((pixel & mask) >> std::countr_zero(mask));
  };
  Pixels pixels;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      pixels.push_back(
          {channel(pixel, image->red_mask), channel(pixel, image->green_mask), channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return pixels;
}

Pixels Held(const gl::Target& picture) {
  const Bitmap bitmap = picture.Read();
  Pixels pixels;
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x)
      pixels.push_back({bitmap.At(x, y)[0], bitmap.At(x, y)[1], bitmap.At(x, y)[2]});
  }
  return pixels;
}

void Paint(const gl::Target& picture, PixelBox box, int shade) {
  picture.Bind();
  gl::Scissor(box);
  glClearColor(static_cast<float>(shade % 256) / 255, static_cast<float>(shade * 7 % 256) / 255,
               static_cast<float>(shade * 31 % 256) / 255, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

/// Boxes of its own shade each, so that a picture shown upside down, shifted or with its channels swapped differs.
void PaintChequers(const gl::Target& picture, int firstShade) {
  const glm::ivec2 size = picture.Size();
  constexpr glm::ivec2 boxes{7, 5};
  for (int row = 0; row < boxes.y; ++row) {
    for (int column = 0; column < boxes.x; ++column) {
      const glm::ivec2 corner{column, row};
      Paint(picture, {corner * size / boxes, (corner + 1) * size / boxes}, firstShade + row * boxes.x + column);
    }
  }
}

/// Lets the server and SDL take in what was asked of them: mapping, exposing, resizing.
void Settle(SDL_Window* window) {
  for (int round = 0; round < 10; ++round) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info)) XSync(info.info.x11.display, False);
    SDL_PumpEvents();
    SDL_Delay(20);
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(PresenterTest, TheWindowShowsTheWholeOfEachPictureWhateverBoxesChangedAndWhateverHappenedToTheWindow) {
  const XServer server;
  // So that a server that went away is told apart from a fault of the window's.
  ::Display* reached = XOpenDisplay(nullptr);
  ASSERT_NE(reached, nullptr) << "cannot reach " << getenv("DISPLAY");
  XCloseDisplay(reached);
  for (const bool inSoftware : {true, false}) {
    SCOPED_TRACE(inSoftware ? "boxes read back" : "whole pictures through OpenGL");
    GlWindow window(DisplayOptions{.title = "Test", .size = glm::ivec2{640, 360}});
    Presenter presenter(window.Native(), inSoftware);
    Settle(window.Native());

    std::optional<gl::Target> picture(std::in_place, window.Pixels());
    const PixelBox whole{{0, 0}, picture->Size()};
    PaintChequers(*picture, 1);
    presenter.Show(*picture, {whole});
    EXPECT_EQ(Shown(window.Native()), Held(*picture)) << "the first";

    const std::vector<PixelBox> changed{{{3, 5}, {40, 90}}, {{100, 300}, {640, 360}}};
    for (const PixelBox& box : changed) Paint(*picture, box, 200);
    presenter.Show(*picture, changed);
    EXPECT_EQ(Shown(window.Native()), Held(*picture)) << "a few boxes";
    presenter.Show(*picture, {});
    EXPECT_EQ(Shown(window.Native()), Held(*picture)) << "nothing changed";

    // After a resize the picture is a new one, of which only a box is said to have changed.
    SDL_SetWindowSize(window.Native(), 500, 300);
    Settle(window.Native());
    picture.emplace(window.Pixels());
    PaintChequers(*picture, 50);
    presenter.Show(*picture, {{{0, 0}, {10, 10}}});
    EXPECT_EQ(Shown(window.Native()), Held(*picture)) << "resized";

    // The server forgets what a hidden window showed.
    SDL_HideWindow(window.Native());
    Settle(window.Native());
    SDL_ShowWindow(window.Native());
    Settle(window.Native());
    presenter.Show(*picture, {});
    EXPECT_EQ(Shown(window.Native()), Held(*picture)) << "shown again";
  }
}

}  // namespace
}  // namespace engine
