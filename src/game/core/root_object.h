// The component through which the engine drives the game: <main name="Main" scene="SCENE_GAME" debug="false"/>.
// Every scene but the splash has one. The first to wake starts the services and stays; later ones remove themselves.
#pragma once

#include <string>
#include <string_view>

#include "game/config/enumerators.h"
#include "game/core/engine_types.h"

namespace game {

class Main final : public Component {
 public:
  static constexpr std::string_view allowedNamesChars = "[a-zA-Z0-9]";

  /// Empty until the first one wakes.
  static Handle<Main> Instance();
  /// The log switch.
  static bool UseDebug();

  /// Asks the world clock for the date, and hands it to the achievements.
  void GetData();

  // For timers.
  /// Goes on from the loading scene.
  void WaitSound();
  void WaitChange();
  void WaitResourcesLoad(ApplicationState state);

  void Load(const Node& node) override;
  void Awake() override;

 private:
  void CheckSceneType();
  void InitServices();
  void OnSceneLoaded(const std::string& name);
  void OnApplicationPause(bool paused);

  Scene _scene = Scene::SCENE_LOADING;
  bool _useDebug = false;
  bool _firstSceneLoad = false;
};

}  // namespace game
