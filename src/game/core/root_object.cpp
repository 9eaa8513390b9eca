/*
 * Starts the game from the first Main that wakes, then answers the world's scene and pause events.
 * Awake records the instance, subscribes, and has CheckSceneType start the services and ask for
 * the first state. A change of scene then usually goes round through the state service: it loads
 * the loading scene, OnSceneLoaded announces that and sets a timer, WaitSound asks for the target
 * scene, and OnSceneLoaded announces the state once that scene is in.
 */
#include "game/core/root_object.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "game/core/host.h"
#include "game/core/i_debug_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/scene_loader.h"
#include "game/core/service_locator.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/world_clock.h"
#include "game/online/i_online_manager.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_ad_manager.h"
#include "net/client.h"

namespace game {
namespace {

const RegisterComponent<Main> registration("main");

constexpr float duplicateLifetime = 0.05f;
constexpr float loadingSceneTime = 1;

struct KeptMain {
  Handle<Main> instance;
};

void TakeDate(const net::Result<std::string>& answer) {
  if (!answer) return MM::DebugManager().Log("Could not get location data: " + answer.error->message);
  const std::optional<DateTime> date = ParseWorldClock(answer.value);
  if (!date) return engine::console::Error("The world clock's answer holds no date");
  MM::AchievementManager().SetCurrentDateTime(*date);
}

ApplicationState FirstStateOf(Scene scene) {
  switch (scene) {
    case Scene::SCENE_START_LOADING: return ApplicationState::STATE_START_LOADING;
    case Scene::SCENE_MAIN_MENU: return ApplicationState::STATE_MAIN_MENU;
    case Scene::SCENE_GAME: return ApplicationState::STATE_GAME;
    default: return ApplicationState::STATE_LOADING;
  }
}

}  // namespace

Handle<Main> Main::Instance() { return World::Current().System<KeptMain>().instance; }

bool Main::UseDebug() {
  const Handle<Main> instance = Instance();
  return Host::Current().debug || (instance && instance->_useDebug);
}

void Main::Load(const Node& node) {
  node.Read("scene", _scene);
  node.Read("debug", _useDebug);
}

void Main::Awake() {
  // Later scenes bring a Main of their own. It leaves before subscribing, or each event would be
  // handled twice.
  if (Instance()) return Owner().Destroy(duplicateLifetime);
  World& world = World::Current();
  // Set before the services start, because SceneLoader runs its delayed loads on Instance().
  world.System<KeptMain>().instance = this;
  world.onSceneLoaded.Subscribe(*this, &Main::OnSceneLoaded);
  world.onPause.Subscribe(*this, &Main::OnApplicationPause);
  Owner().KeepAcrossScenes();
  if (UseDebug()) engine::console::SetVerbose(true);
  CheckSceneType();
}

void Main::CheckSceneType() {
  IStateManager& states = MM::StateManager();
  // The state service begins at SCENE_START_LOADING, from which it would load the menu directly;
  // with the menu as the current scene it goes through the loading scene.
  if (_scene == Scene::SCENE_MAIN_MENU) states.SetScene(_scene);
  InitServices();
  if (_scene == Scene::SCENE_MAIN_MENU || _scene == Scene::SCENE_GAME) states.SetLoad(true);
  states.ChangeApplicationState(FirstStateOf(_scene));
}

void Main::InitServices() {
  World& world = World::Current();
  ServiceLocatorBase& services = MM::GetInstance();
  // Init comes before the subscriptions, so the world updates no service that is not yet
  // initialised.
  services.InitServices();
  world.onUpdate.Subscribe(services, &ServiceLocatorBase::Update);
  world.onFixedUpdate.Subscribe(services, &ServiceLocatorBase::FixedUpdate);
  world.onQuit.Subscribe(services, &ServiceLocatorBase::Quit);
}

void Main::OnSceneLoaded(const std::string& name) {
  IStateManager& states = MM::StateManager();
  // The exchange comes first so that the flag is set even while Load() is false; the first
  // notification is dropped either way.
  if (!std::exchange(_firstSceneLoad, true) || !states.Load()) return;
  MM::DebugManager().Log(fmt::format("{} # Single # {}", name, NameOf(states.Scene())));

  if (states.Scene() == Scene::SCENE_LOADING) {
    MM::UIManager().DisposeUI();
    states.ChangeAppLoadScene();
    // The target scene follows after about 1.2 s: 1 s here, then the 0.2 s delay in SceneLoader.
    MM::TimerManager().AddTimer(*this, &Main::WaitSound, loadingSceneTime);
  } else if (name == SceneLoader::GetSceneName(states.Scene())) {
    // Any other scene was overtaken by a later request, and does not hold the state's screens.
    states.ChangeLoadState();
  }
}

void Main::OnApplicationPause(bool paused) {
  IOnlineManager& online = MM::OnlineManager();
  if (!online.isWasInited()) return;
  if (paused) return online.Disconnect();
  // Reading clears the flag, so one advert explains one return only.
  const bool wasInAdvert = std::exchange(MM::AdManager().IsADOpened, false);
  online.OnDisconnected(wasInAdvert ? adWatchCause : net::DisconnectCause::None);
}

void Main::GetData() {
  if (net::Client* client = Host::Current().client) client->WorldClock().Fetch(WhileAlive(*this, TakeDate));
}

void Main::WaitSound() { MM::StateManager().ChangeLoadScene(); }

void Main::WaitChange() { SceneLoader::LoadScene(SceneLoader::GetSceneName(Scene::SCENE_LOADING)); }

void Main::WaitResourcesLoad(ApplicationState state) { MM::StateManager().ChangeApplicationState(state); }

}  // namespace game
