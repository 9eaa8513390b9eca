// The application's state, and the scene loads that lead from one state to the next.
#pragma once

#include "game/config/enumerators.h"
#include "game/core/i_service.h"

namespace game {

class IStateManager : public IService {
 public:
  /// Disposes the screens at once. The new ones are built now, or when the state's scene has loaded.
  virtual void ChangeApplicationState(ApplicationState appState) = 0;
  /// During a scene change, the state being entered.
  virtual ApplicationState AppState() const = 0;

  /// The scene that is current or being entered.
  virtual game::Scene Scene() const = 0;
  virtual void SetScene(game::Scene scene) = 0;
  /// The scene that follows the loading scene.
  virtual game::Scene NeedAsyncSceneLoad() const = 0;
  /// Whether scene changes are allowed yet.
  virtual bool Load() const = 0;
  virtual void SetLoad(bool load) = 0;
  /// The scene loader's progress.
  virtual float GetAsyncProgress() const = 0;

  // The steps of a scene change, for the root object.

  /// Announces the current state again.
  virtual void ChangeLoadState() = 0;
  /// Starts the delayed load of the scene that follows the loading scene.
  virtual void ChangeLoadScene() = 0;
  /// Announces STATE_LOADING and leaves the state as it is.
  virtual void ChangeAppLoadScene() = 0;

  /// Build the screens of this state.
  Event<ApplicationState> AppStateChangeEvent;
  /// A delayed scene load has begun.
  Event<> SceneChangeEvent;
};

}  // namespace game
