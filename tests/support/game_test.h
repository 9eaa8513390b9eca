// A fixture that runs the real game, with its built-in server, in a temporary home, and plays it as the driver does:
//   Start("Gameplay");
//   Click("Canvas/GamePage/Button_Shop");
//   EXPECT_TRUE(Shown("Canvas/ShopPopup"));
// An exception in any frame fails the test. The services are reached through MM as usual.
#pragma once

#include <gtest/gtest.h>

#include "app/driver.h"
#include "engine/scene/world.h"
#include "game/core/mm.h"
#include "support/temporary_folder.h"

namespace support {

class GameTest : public testing::Test, protected app::Driver {
 protected:
  ~GameTest() override { Kill(); }

  /// "Splash", "StartLoading", "MainMenu", or "Gameplay" for a new single-player match.
  void Start(std::string scene) {
    options.scene = std::move(scene);
    Launch(options);
  }

  /// Quits in the ordinary way, and starts again on the same home.
  void Restart(std::string scene = "MainMenu") {
    Quit();
    Start(std::move(scene));
  }

  static const std::string& SceneName() { return engine::World::Current().SceneName(); }

  TemporaryFolder home;
  /// For the next start.
  app::Options options{.home = home.Path()};
};

}  // namespace support
