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

 private:
  struct Video {
    explicit Video(bool unseen);
    Video(const Video&) = delete;
    ~Video();
  };

  void Open(const char* title, glm::ivec2 size, unsigned flags);

  Video _video;
  std::shared_ptr<SDL_Window> _window;
  std::shared_ptr<void> _context;
  bool _isManaged = true;
  /// Where the window was before it covered the screen by itself, without a window manager.
  struct Place {
    glm::ivec2 position;
    glm::ivec2 size;
  };
  std::optional<Place> _windowed;
};

}  // namespace engine
