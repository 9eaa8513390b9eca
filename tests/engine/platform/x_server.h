// An X server of the test's own, and a window manager on it, each for as long as its object lives.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace engine {

/// A program found on the PATH, ended when this goes.
class Program {
 public:
  explicit Program(std::vector<const char*> arguments) {
    arguments.push_back(nullptr);
    if (posix_spawnp(&_pid, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) != 0) {
      throw std::runtime_error(std::string(arguments[0]) + " did not start");
    }
  }
  Program(const Program&) = delete;
  // Asked to end first; one that has not ended a while later (an X server has been seen to hang on the way out) is
  // killed, so that the test ends.
  ~Program() {
    kill(_pid, SIGTERM);
    for (int waited = 0; waited < 100; ++waited) {
      if (waitpid(_pid, nullptr, WNOHANG) == _pid) return;
      usleep(100'000);
    }
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }

 private:
  pid_t _pid = 0;
};

/// Is the display meanwhile.
class XServer {
 public:
  XServer() : XServer(Pipe()) {}
  XServer(const XServer&) = delete;

 private:
  struct Ends {
    int read;
    int write;
  };

  static Ends Pipe() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    return {ends[0], ends[1]};
  }

  explicit XServer(Ends ends) : _program(Arguments(ends.write)) {
    close(ends.write);
    std::string number;
    for (char c; read(ends.read, &c, 1) == 1 && c != '\n';) number += c;
    close(ends.read);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  }

  // Without -noreset the server starts over whenever its last client leaves, and refuses those who come meanwhile.
  std::vector<const char*> Arguments(int told) {
    _told = std::to_string(told);
    return {"Xvfb", "-displayfd", _told.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"};
  }

  std::string _told;
  Program _program;
};

/// The X side of a window of SDL's, once the server has done all that was asked of it.
struct XWindow {
  explicit XWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) throw std::runtime_error("not X");
    display = info.info.x11.display;
    id = info.info.x11.window;
    XSync(display, False);
    XGetWindowAttributes(display, id, &attributes);
  }

  ::Display* display;
  Window id;
  XWindowAttributes attributes;
};

}  // namespace engine
