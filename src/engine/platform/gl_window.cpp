#include "engine/platform/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/display.h"
#include "engine/platform/window_size.h"
#include "engine/platform/x11.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

/// Without a display SDL takes one of these instead of failing.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  Bitmap icon = LoadSvg(file, glm::ivec2{128});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                            icon.size.x * Bitmap::channels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// The software rasteriser starts a thread for each core; past a handful, a picture that repaints a few boxes costs
/// more in handing the work around than it gains, and a full picture at the usual size is still drawn in time.
void LimitSoftwareThreads() {
  constexpr int enough = 6;
  const std::string threads = std::to_string(std::min(SDL_GetCPUCount(), enough));
  // Whoever sets it knows better.
  setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace

GlWindow::Video::Video(bool unseen) {
  if (unseen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the events into which SDL turns the signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Without this variable the Wayland library only complains on the console.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  // The click that brings the window to the front counts too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (started && (unseen || !ShowsNothing(SDL_GetCurrentVideoDriver()))) return;
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (unseen) throw std::runtime_error(fmt::format("Cannot draw without a window: {}", SDL_GetError()));
  const std::string why = started ? "" : SDL_GetError();
  throw std::runtime_error(
      fmt::format("There is no display. Start the game from a desktop, or set DISPLAY or "
                  "WAYLAND_DISPLAY.{}",
                  why.empty() ? "" : " (" + why + ")"));
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow() : _video(true) { Open("", glm::ivec2{16}, SDL_WINDOW_HIDDEN); }

GlWindow::GlWindow(const DisplayOptions& options) : _video(false) {
  SDL_Rect usable{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  const WindowSizes sizes = ChooseWindowSizes({usable.w, usable.h}, options.size.value_or(glm::ivec2{}));
  LimitSoftwareThreads();
  // Hidden until it has its final shape, so that a window manager places it once.
  Open(options.title.c_str(), sizes.size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_SetWindowMinimumSize(Native(), sizes.least.x, sizes.least.y);
  if (!options.icon.empty()) SetIcon(Native(), options.icon);
  SDL_GL_SetSwapInterval(1);
  _isManaged = x11::IsManaged(Native());
  if (options.fullscreen) ToggleFullscreen();
  SDL_ShowWindow(Native());
}

void GlWindow::Open(const char* title, glm::ivec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const x11::ErrorsForgiven forgiven;
  constexpr int centered = SDL_WINDOWPOS_CENTERED;
  if (SDL_Window* window = SDL_CreateWindow(title, centered, centered, size.x, size.y, SDL_WINDOW_OPENGL | flags)) {
    _window.reset(window, SDL_DestroyWindow);
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) _context.reset(context, SDL_GL_DeleteContext);
  }
  if (_context) return;
  throw std::runtime_error(fmt::format(
      "OpenGL ES 3 is not available ({}). Install a graphics driver, such as Mesa's libgl1-mesa-dri.", SDL_GetError()));
}

glm::ivec2 GlWindow::Pixels() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(Native(), &pixels.x, &pixels.y);
  return pixels;
}

bool GlWindow::IsFullscreenForManager() const { return SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN; }

bool GlWindow::IsFullscreen() const { return _coversByItself || (_isManaged && IsFullscreenForManager()); }

void GlWindow::ToggleFullscreen() {
  NoticeManager();
  if (!IsFullscreen()) {
    Place& place = _windowed.emplace();
    SDL_GetWindowPosition(Native(), &place.position.x, &place.position.y);
    SDL_GetWindowSize(Native(), &place.size.x, &place.size.y);
    if (_isManaged) {
      SDL_SetWindowFullscreen(Native(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      CoverScreen();
    }
    return;
  }
  if (IsFullscreenForManager()) SDL_SetWindowFullscreen(Native(), 0);
  const std::optional<Place> windowed = std::exchange(_windowed, std::nullopt);
  // A window manager puts back what it changed itself.
  if (std::exchange(_coversByItself, false) && windowed) {
    SDL_SetWindowSize(Native(), windowed->size.x, windowed->size.y);
    SDL_SetWindowPosition(Native(), windowed->position.x, windowed->position.y);
  }
}

void GlWindow::NoticeManager() {
  const bool managed = x11::IsManaged(Native());
  if (managed == _isManaged) return;
  const bool covers = IsFullscreen();
  _isManaged = managed;
  if (!covers) return;
  if (managed) {
    // A window manager that came puts a frame around the window, which then no longer covers the screen: it is asked
    // for the full screen instead. The window still puts itself back when it leaves.
    SDL_SetWindowFullscreen(Native(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Nobody keeps the full screen of the window manager that went; SDL has to forget it before the window can cover
    // the screen by itself.
    SDL_SetWindowFullscreen(Native(), 0);
    CoverScreen();
  }
}

// Nobody would carry out SDL's request for the full screen, so the window covers the screen itself.
void GlWindow::CoverScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(Native()), 0), &screen) != 0) {
    _windowed.reset();
    return;
  }
  _coversByItself = true;
  SDL_SetWindowPosition(Native(), screen.x, screen.y);
  SDL_SetWindowSize(Native(), screen.w, screen.h);
}

}  // namespace engine
