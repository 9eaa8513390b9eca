/*
 * Loads scenes by name, either directly or through a single delayed routine that runs on Main and
 * is kept in the world.
 */
#include "game/core/scene_loader.h"

#include "engine/scene/world.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/core/root_object.h"

namespace game {
namespace {

constexpr float loadDelay = 0.2f;

struct DelayedLoad {
  Routine routine{};
};

Routine& WaitingRoutine() { return World::Current().System<DelayedLoad>().routine; }

}  // namespace

void SceneLoader::LoadScene(std::string_view sceneName) { World::Current().LoadScene(std::string(sceneName)); }

void SceneLoader::AsyncLoadScene(Scene scene) {
  StopCoroutine();
  // Main runs the routine because it outlives scenes, so one must have woken. The old routine is
  // stopped first, since its handle is overwritten here.
  WaitingRoutine() = Main::Instance()->After(loadDelay, [scene] {
    LoadScene(GetSceneName(scene));
    MM::StateManager().SetScene(scene);
  });
}

void SceneLoader::StopCoroutine() { Main::Instance()->Stop(WaitingRoutine()); }

// Main::OnSceneLoaded compares these with the name of the loaded scene.
std::string_view SceneLoader::GetSceneName(Scene scene) {
  switch (scene) {
    case Scene::SCENE_START_LOADING: return "StartLoading";
    case Scene::SCENE_LOADING: return "Loading";
    case Scene::SCENE_MAIN_MENU: return "MainMenu";
    case Scene::SCENE_GAME: return "Gameplay";
  }
  return {};
}

}  // namespace game
