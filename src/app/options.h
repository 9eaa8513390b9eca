// How the game is to run, and the command line that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "net/network_link.h"

namespace app {

struct Options {
  static inline const glm::ivec2 usualSize{1280, 720};

  /// Empty: the player's own.
  std::filesystem::path home;
  /// Without a URL the server runs inside the game.
  net::NetworkOptions server;
  /// Empty: the window chooses for the screen, and the driver's picture is `usualSize`.
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
  bool debug = false;

  // For the driver.
  std::uint64_t seed = 1;
  std::string scene = "Splash";
  /// How many times faster than real time the game runs with a server outside.
  double speed = 1;
};

enum class Program { Game, Driver };

/// Answers an exit code when there is nothing to run: after --help, --version or a mistake.
std::optional<int> ReadCommandLine(Program program, int argc, char** argv, Options& options);

/// Reads "1280x720". Throws std::runtime_error for anything else.
glm::ivec2 ParseSize(std::string_view text);

std::string_view Version();

}  // namespace app
