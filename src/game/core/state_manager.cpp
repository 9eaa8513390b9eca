#include "game/core/state_manager.h"

#include "game/core/i_debug_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/root_object.h"
#include "game/core/scene_loader.h"
#include "game/core/ui/i_ui_manager.h"

namespace game {

using enum ApplicationState;
using enum Scene;

void StateManager::ChangeApplicationState(ApplicationState appState) {
  _state = appState;
  MM::DebugManager().Log(NameOf(appState));
  MM::UIManager().DisposeUI();
  Time::SetScale(1);  // The tutorial may have stopped time, which the loading scene waits on.
  if (!CheckScene()) AppStateChangeEvent(_state);
}

void StateManager::ChangeLoadScene() {
  AsyncLoadScene(_needAsyncSceneLoad);
  SceneChangeEvent();
}

float StateManager::GetAsyncProgress() const { return SceneLoader::Progress(); }

bool StateManager::CheckScene() {
  if (!_load) return false;
  const bool toMenu = _state == STATE_MAIN_MENU || _state == STATE_MAIN_MENU_TUTORIAL;
  const bool toMatch = _state == STATE_GAME || _state == STATE_ONLINE_GAME;

  if (_scene == SCENE_LOADING) {
    // The scene that follows must be the one that holds the new state's screens.
    if (toMenu || toMatch) _needAsyncSceneLoad = toMenu ? SCENE_MAIN_MENU : SCENE_GAME;
    if (_state != STATE_MAIN_MENU) return false;
    // Or the loading scene would still go on to the scene it was loaded for.
    MM::TimerManager().StopTimer(*Main::Instance(), &Main::WaitSound);
    AsyncLoadScene(SCENE_MAIN_MENU);
  } else if (toMenu && _scene == SCENE_START_LOADING) {
    AsyncLoadScene(SCENE_MAIN_MENU);
  } else if (toMenu || toMatch) {
    EnterThroughLoading(toMenu ? SCENE_MAIN_MENU : SCENE_GAME);
  }
  return toMenu || toMatch;
}

void StateManager::AsyncLoadScene(game::Scene scene) {
  _scene = scene;
  SceneLoader::AsyncLoadScene(scene);
}

void StateManager::EnterThroughLoading(game::Scene scene) {
  _scene = SCENE_LOADING;
  _needAsyncSceneLoad = scene;
  SceneLoader::StopCoroutine();
  SceneLoader::LoadScene(SceneLoader::GetSceneName(SCENE_LOADING));
}

}  // namespace game
