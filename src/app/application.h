// One run of the game: its home folder, its connection to a server and its world, wired together.
// The window, the driver, the benchmarks and the tests all stand on it. Its owner loads a scene and runs the frames.
#pragma once

#include <memory>

#include "app/options.h"
#include "engine/platform/home_folder.h"
#include "engine/scene/world.h"

namespace net {
class Client;
class Clock;
class FaultyLink;
class ManualClock;
}  // namespace net

namespace app {

class Application {
 public:
  enum class Pace {
    Real,     ///< The server goes by real time, times the options' speed.
    Driven,   ///< The same, over a link that can be broken.
    Stepped,  ///< The built-in server's time moves with the frames.
  };

  /// Throws std::runtime_error, with a line for the user, when the home folder or the server's options are unusable.
  Application(const Options& options, Pace pace);
  ~Application();

  engine::World& World() { return _world; }

  /// Moves the built-in server's clock on without running a frame. Only at the stepped pace.
  void SkipServerTime(double seconds);
  /// The link to the server, to make it slow or broken. Not at the real pace.
  net::FaultyLink& Link() const;
  /// Lets the game save. Without it, the end is as sudden as a crash.
  void Quit() { _world.onQuit(); }

 private:
  void Connect(const Options& options, Pace pace);

  // The world ends first, since its services use the client.
  engine::HomeFolder _home;
  std::unique_ptr<net::Clock> _clock;
  net::ManualClock* _steppedClock = nullptr;
  net::FaultyLink* _faultyLink = nullptr;
  std::unique_ptr<net::Client> _client;
  engine::World _world;
};

}  // namespace app
