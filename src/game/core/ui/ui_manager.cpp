#include "game/core/ui/ui_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/data/node.h"
#include "engine/platform/input.h"
#include "engine/scene/missing_part.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/escape_key.h"
#include "game/core/ui/overlay.h"

namespace game {

void UIManager::Init() {
  MM::StateManager().AppStateChangeEvent.Subscribe(*this, &UIManager::OnAppStateChangeEvent);
  World::Current().onLateUpdate.Subscribe(*this, [this] { FreeRemovedElements(); });
}

void UIManager::Update() {
  TakeEscape();
  UpdateElements();
}

void UIManager::TakeEscape() const {
  const auto& keys = Input::Current().Keystrokes();
  const bool pressed = std::ranges::any_of(keys, [](const engine::Keystroke& keystroke) {
    const auto* key = std::get_if<engine::Key>(&keystroke);
    return key && *key == engine::Key::Escape;
  });
  if (!pressed || !ui::EventSystem::Current().IsEnabled()) return;
  // What a service laid over the screens is a popup too, whoever opened it.
  std::vector<ObjectRef> popups = ShownRoots(false);
  std::ranges::copy(Overlay::OpenRoots(), std::back_inserter(popups));
  PressEscape(popups, ShownRoots(true));
}

UIElement* UIManager::ShowPage(UIElementEnum key) {
  HideAllElements();
  return ShowElement(key);
}

void UIManager::DestroyPage(const ObjectRef& uiObj, UIElementEnum uiKey) {
  if (uiObj) uiObj->Destroy();
  RemoveElement(uiKey);
}

void UIManager::OnAppStateChangeEvent(ApplicationState state) try {
  // The loading scene holds no other state's screens. The state is announced again in the scene that follows.
  if (MM::StateManager().Scene() == Scene::SCENE_LOADING && state != ApplicationState::STATE_LOADING) return;

  _mainCanvas = World::Current().Root().Get("Canvas");
  if (const ScreenSet* screens = FindScreenSet(state)) Rebuild(*screens);
  if (state == ApplicationState::STATE_START_LOADING || state == ApplicationState::STATE_LOADING) {
    UIElementsLoadedEvent();
  }
  HideElement(_screens.page);
  ShowPage(_screens.page);
  for (const UIElementEnum popup : std::vector(_screens.openingPopups)) ShowPopup(popup);
} catch (const engine::MissingPart& missing) {
  // Without its screens the player would be left with nothing to press.
  throw engine::DataError(fmt::format("scenes/{}.xml: {}", World::Current().SceneName(), missing.what()));
}

void UIManager::Rebuild(const ScreenSet& screens) {
  DisposeUI();
  _screens = screens;
  for (const UIElementEnum key : screens.elements) {
    if (auto screen = MakeScreen(key)) Register(key, std::move(screen));
  }
  InitElements();
}

}  // namespace game
