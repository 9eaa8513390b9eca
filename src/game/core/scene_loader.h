// Loads the game's scenes, at the end of the frame or a moment later.
#pragma once

#include <string>
#include <string_view>

#include "game/config/enumerators.h"

namespace game {

struct SceneLoader {
  static void LoadScene(std::string_view sceneName);
  /// Loads the scene 0.2 s from now, in place of any load that is waiting, and tells the state service.
  static void AsyncLoadScene(Scene scene);
  /// Cancels the delayed load.
  static void StopCoroutine();
  /// A scene loads within one frame, so none is ever part of the way.
  static float Progress() { return 0; }

  static std::string_view GetSceneName(Scene scene);
};

}  // namespace game
