// The state service: turns each state change into the right scene loads and announcements.
#pragma once

#include "game/core/i_state_manager.h"

namespace game {

class StateManager final : public IStateManager {
 public:
  void ChangeApplicationState(ApplicationState appState) override;
  ApplicationState AppState() const override { return _state; }

  game::Scene Scene() const override { return _scene; }
  void SetScene(game::Scene scene) override { _scene = scene; }
  game::Scene NeedAsyncSceneLoad() const override { return _needAsyncSceneLoad; }
  bool Load() const override { return _load; }
  void SetLoad(bool load) override { _load = load; }

  void ChangeLoadState() override { AppStateChangeEvent(_state); }
  void ChangeLoadScene() override;
  void ChangeAppLoadScene() override { AppStateChangeEvent(ApplicationState::STATE_LOADING); }
  float GetAsyncProgress() const override;

  /// Starts the delayed load of a scene, without the loading scene between.
  void AsyncLoadScene(game::Scene scene);

 private:
  /// Starts the scene change that the state needs, and says whether there is one.
  bool CheckScene();
  void EnterThroughLoading(game::Scene scene);

  ApplicationState _state = ApplicationState::NONE;
  game::Scene _scene = game::Scene::SCENE_START_LOADING;
  game::Scene _needAsyncSceneLoad = game::Scene::SCENE_START_LOADING;
  bool _load = false;
};

}  // namespace game
