// What the program tells the game about where it runs. One per world, filled in before the first scene loads.
#pragma once

#include <filesystem>
#include <string>

namespace net {
class Client;
}

namespace game {

struct Host {
  static Host& Current();

  std::string version;
  /// The player's folder, for whatever the game writes.
  std::filesystem::path home;
  /// Switches the log on, whatever the scene says.
  bool debug = false;
  /// Reach it through MM::Net().
  net::Client* client = nullptr;
};

}  // namespace game
