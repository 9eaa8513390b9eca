// In a real window on an X server of the test's own, with a window manager that comes and goes while the window lives.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/platform/display.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/x11.h"
#include "engine/platform/x_server.h"

namespace engine {
namespace {

struct Box {
  glm::ivec2 corner;
  glm::ivec2 size;
  bool operator==(const Box&) const = default;
};

void PrintTo(const Box& box, std::ostream* out) {
  *out << box.size.x << "x" << box.size.y << " at " << box.corner.x << "," << box.corner.y;
}

/// Where the X server has the window on the screen, whatever frame a window manager put around it.
Box OnScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) throw std::runtime_error("not X");
  ::Display* display = info.info.x11.display;
  XSync(display, False);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, info.info.x11.window, &attributes);
  Box box{{}, {attributes.width, attributes.height}};
  Window child = None;
  XTranslateCoordinates(display, info.info.x11.window, XDefaultRootWindow(display), 0, 0, &box.corner.x, &box.corner.y,
                        &child);
  return box;
}

/// Lets the server, the window manager and SDL take in what was asked of them, until `done` holds; at most 10 s.
bool Await(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

const Box screen{{0, 0}, {1024, 768}};

class WindowManagerLater : public testing::Test {
 protected:
  bool Covers() {
    return Await([&] { return OnScreen(window.Native()) == screen; });
  }

  /// Back in its place: the size it had, wherever a frame put it.
  bool IsWindowed() {
    return Await([&] { return OnScreen(window.Native()).size == windowed; });
  }

  /// Starts one and waits until the window knows of it.
  void StartManager() {
    manager.emplace(std::vector<const char*>{"openbox", "--sm-disable"});
    ASSERT_TRUE(Await([&] { return x11::IsManaged(window.Native()); })) << "openbox did not take over";
  }

  void StopManager() {
    manager.reset();
    ASSERT_TRUE(Await([&] { return !x11::IsManaged(window.Native()); }));
  }

  XServer server;
  GlWindow window{DisplayOptions{.title = "Test", .size = glm::ivec2{640, 360}}};
  std::optional<Program> manager;
  /// It opens larger than asked where text would be too small.
  glm::ivec2 windowed = OnScreen(window.Native()).size;
};

TEST_F(WindowManagerLater, FillsTheScreenWithAManagerThatCameAfterTheWindow) {
  ASSERT_LT(windowed.x, screen.size.x);
  StartManager();
  window.ToggleFullscreen();
  EXPECT_TRUE(Covers()) << "no frame, and nothing off the screen: "
                        << testing::PrintToString(OnScreen(window.Native()));
  window.ToggleFullscreen();
  EXPECT_TRUE(IsWindowed());

  StopManager();
  window.ToggleFullscreen();
  EXPECT_TRUE(Covers()) << "without one, the window covers the screen itself";
  window.ToggleFullscreen();
  EXPECT_TRUE(IsWindowed());
}

TEST_F(WindowManagerLater, KeepsTheFullScreenWholeWhenAManagerComesOrGoes) {
  ASSERT_LT(windowed.x, screen.size.x);
  window.ToggleFullscreen();
  ASSERT_TRUE(Covers());
  StartManager();
  // As the display does now and then.
  window.NoticeManager();
  EXPECT_TRUE(Covers()) << "the frame that it put around the window is gone again";
  EXPECT_TRUE(window.IsFullscreen());

  StopManager();
  window.NoticeManager();
  EXPECT_TRUE(Covers());
  EXPECT_TRUE(window.IsFullscreen());
  window.ToggleFullscreen();
  EXPECT_TRUE(IsWindowed());
  EXPECT_FALSE(window.IsFullscreen());
}

}  // namespace
}  // namespace engine
