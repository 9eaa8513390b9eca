// A window of the platform with an OpenGL ES 3 context, current for as long as it lives.
// Both constructors throw std::runtime_error with a line for the user.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

struct DisplayOptions;

class GlWindow {
 public:
  /// An unseen one, which needs no display.
  GlWindow();
  explicit GlWindow(const DisplayOptions& options);

  SDL_Window* Native() const { return _window.get(); }
  /// More than its size in the desktop's points on a high-DPI screen.
  glm::ivec2 Pixels() const;
  bool IsFullscreen() const;
  void ToggleFullscreen();
  /// Looks again whether a window manager looks after the window, since one may start or stop while the game runs,
  /// and keeps a full screen whole across the change.
  void NoticeManager();

 private:
  struct Video {
    explicit Video(bool unseen);
    Video(const Video&) = delete;
    ~Video();
  };

  void Open(const char* title, glm::ivec2 size, unsigned flags);
  bool IsFullscreenForManager() const;
  void CoverScreen();

  Video _video;
  std::shared_ptr<SDL_Window> _window;
  std::shared_ptr<void> _context;
  bool _isManaged = true;
  /// Whether it was made to cover the screen by itself, for want of a window manager that would.
  bool _coversByItself = false;
  struct Place {
    glm::ivec2 position;
    glm::ivec2 size;
  };
  /// Where the window was before it covered the screen, while it does.
  std::optional<Place> _windowed;
};

}  // namespace engine
