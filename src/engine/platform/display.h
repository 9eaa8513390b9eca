// The game's window: shows the current world and feeds it the player's input. At most one exists, and it must be
// made before any picture is asked for. Without one, engine/render/picture.h draws off screen.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/picture.h"

namespace engine {

class GlWindow;
class Presenter;
class Renderer;
class World;

struct DisplayOptions {
  std::string title;
  /// Empty: the most that the screen has room for, up to 1280x720.
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
  std::filesystem::path icon;  ///< An SVG file, if any.
};

class Display {
 public:
  /// What the log says when the window has shown its first picture.
  static constexpr std::string_view firstPictureLine = "The first picture is up";

  /// Throws std::runtime_error, with a line for the user, when there is no display or no OpenGL ES 3.
  explicit Display(const DisplayOptions& options);
  ~Display();

  /// Runs frames at 60 a second and shows them, until the world asks to quit. Closing the window, SIGINT and
  /// SIGTERM make it ask. Raises the world's onPause; onQuit is left to the caller.
  void Run(World& world);
  /// One picture of the current world and then one of its chores, for whoever runs the frames themselves.
  void Show();
  /// How many frames the next picture is to show: more than one while the game rests (engine/platform/rest.h).
  int FramesPerPicture() const;

 private:
  void TakeEvents(World& world);

  std::unique_ptr<GlWindow> _window;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<Presenter> _presenter;
  std::vector<PixelBox> _repainted;
  FramePacer::Clock::time_point _touched = FramePacer::Clock::now();
  FramePacer::Clock::time_point _managerAsked = FramePacer::Clock::now();
  bool _inBackground = false;
  bool _hasShown = false;
};

}  // namespace engine
