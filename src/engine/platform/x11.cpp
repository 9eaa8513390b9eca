#include "engine/platform/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine::x11 {
namespace {

/// The window that a window manager names on `window`, for it to be found by; None where there is none.
Window NamedManager(::Display* display, Window window) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* value = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &value) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<Window*>(value);
  }
  if (value) XFree(value);
  return named;
}

}  // namespace

ErrorsForgiven::ErrorsForgiven()
    : _previous(reinterpret_cast<Handler>(XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; }))) {}

ErrorsForgiven::~ErrorsForgiven() { XSetErrorHandler(reinterpret_cast<XErrorHandler>(_previous)); }

bool IsManaged(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  ::Display* display = info.info.x11.display;
  // A manager that has gone leaves its name behind, on a window that no longer names itself.
  const ErrorsForgiven forgiven;
  const Window manager = NamedManager(display, XDefaultRootWindow(display));
  return manager != None && NamedManager(display, manager) == manager;
}

}  // namespace engine::x11
