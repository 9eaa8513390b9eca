// Plays the game without a window, through the same input and hit tests as a player. docs/driver.md has the commands.
// Whatever cannot be done throws std::runtime_error, and so does a frame in which the game threw.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"

namespace net {
class FaultyLink;
}

namespace app {

class Application;

class Driver {
 public:
  static constexpr float usualPatience = 60;

  Driver();
  ~Driver();

  /// Starts a game, and returns with the options' scene up. "MainMenu" is reached by way of the start-up page and its
  /// login; "Gameplay" is a new single-player match.
  void Launch(const Options& options);
  /// Ends it in the ordinary way.
  void Quit();
  /// Ends it without letting it save.
  void Kill();

  // Time.

  void RunFrames(long count);
  void Step(float seconds);
  /// Runs until the object exists and is shown.
  void Until(std::string_view path, float seconds = usualPatience);
  /// Runs until the condition holds; false when the time is up first.
  bool RunUntil(const std::function<bool()>& condition, float seconds = usualPatience);
  /// Moves the built-in server's clock alone.
  void Skip(double seconds);
  /// With a server outside, frames follow real time: whoever waits calls CatchUp() meanwhile.
  bool FollowsRealTime() const { return _frameTime.count() > 0; }
  void CatchUp();

  /// The link to the server, to make it slow or broken.
  net::FaultyLink& Link() const;

  // The pointer and the keys. A target is a path, or a point of the canvas such as "@960,540".

  void Click(std::string_view target);
  void Drag(std::string_view from, std::string_view to);
  void Press(std::string_view target);
  /// In steps, while pressed.
  void Move(std::string_view target);
  void Release();
  void Wheel(std::string_view target, float notches);
  /// Replaces the focused field's text, then presses Enter.
  void Type(std::string_view text);
  void PressKey(engine::Key key);

  /// Makes a disabled control usable, to reach what lies behind it.
  static void Enable(std::string_view path);

  // Looking.

  /// Shown or not.
  static engine::ObjectRef ObjectAt(std::string_view path);
  static bool Shown(std::string_view path);
  static std::string Text(std::string_view path);
  /// The middle of a shown object on the canvas.
  static engine::Vec2 PointOf(std::string_view target);
  /// One line for each shown text that is clipped or too small.
  static std::vector<std::string> Lint();
  static void Shot(const std::filesystem::path& file);
  void Resize(glm::ivec2 pixels);

  /// Whether the game has thrown in any frame so far.
  bool HasGameFailed() const { return _hasGameFailed; }

 private:
  void OpenScene(const std::string& scene);
  void RunFrame();
  void Send(engine::InputEvent event);
  void PointAt(std::string_view target);

  std::unique_ptr<Application> _game;
  std::chrono::nanoseconds _frameTime{};
  std::chrono::steady_clock::time_point _nextFrameDue;
  std::string _frameErrors;
  bool _hasGameFailed = false;
};

}  // namespace app
