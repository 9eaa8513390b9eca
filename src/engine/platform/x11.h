// What SDL leaves unsaid about an X display. Elsewhere than under X, each of these does nothing.
#pragma once

struct SDL_Window;

namespace engine::x11 {

/// While one lives, a failed X request is only that. Xlib would end the process, as it does for a missing GL driver.
class ErrorsForgiven {
 public:
  ErrorsForgiven();
  ErrorsForgiven(const ErrorsForgiven&) = delete;
  ~ErrorsForgiven();

 private:
  using Handler = int (*)(void* display, void* error);

  Handler _previous = nullptr;
};

/// Whether a window manager looks after the window. Without one SDL's full screen only pretends: it reports the
/// screen's size while the window keeps its own. True elsewhere than under X.
bool IsManaged(SDL_Window* window);

}  // namespace engine::x11
