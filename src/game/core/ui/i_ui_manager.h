// The screens of the current state. A key that the state does not have is no error: nothing happens.
#pragma once

#include "game/config/enumerators.h"
#include "game/core/i_service.h"
#include "game/core/mm.h"
#include "game/core/ui/ui_element.h"

namespace game {

class IUIManager : public IService {
 public:
  /// The scene's "Canvas", as of the last state event.
  virtual ObjectRef MainCanvas() const = 0;

  /// Hides everything else first.
  virtual UIElement* ShowPage(UIElementEnum key) = 0;
  /// Over whatever is shown.
  virtual UIElement* ShowPopup(UIElementEnum key) = 0;
  virtual void HidePage(UIElementEnum key) = 0;
  virtual void HidePopup(UIElementEnum key) = 0;
  virtual void HideElements() = 0;
  /// Destroys the object and forgets the screen, without hiding it.
  virtual void DestroyPage(const ObjectRef& uiObj, UIElementEnum uiKey) = 0;
  virtual void DisposeUI() = 0;

  virtual UIElement* GetElement(UIElementEnum key) const = 0;
  /// Null when the state has no such screen. Good until the end of the frame; keep a Handle for longer.
  template <class Screen>
  Screen* GetUIClass(UIElementEnum key = Screen::key) const {
    return dynamic_cast<Screen*>(GetElement(key));
  }

  /// The start-up or the loading page has been built.
  Event<> UIElementsLoadedEvent;
};

/// if (auto* page = GetUIClass<GamePage>()) page->SetGold();
template <class Screen>
Screen* GetUIClass() {
  return MM::UIManager().GetUIClass<Screen>();
}

}  // namespace game
