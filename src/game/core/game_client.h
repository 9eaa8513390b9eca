// The registry of the game's services. One per world, made at first use.
#pragma once

#include "game/core/service_locator.h"

namespace game {

class GameClient final : public ServiceLocatorBase {
 public:
  static GameClient& Instance();
  template <class Interface>
  static Interface& Get() {
    return Instance().GetService<Interface>();
  }

  GameClient();

  /// Saves the player's local data.
  void Quit() override;
};

}  // namespace game
