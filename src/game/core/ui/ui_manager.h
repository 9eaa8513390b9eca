// The UI service: builds each state's screens when the state is announced.
#pragma once

#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/screen_sets.h"
#include "game/core/ui/ui_element_controller.h"

namespace game {

class UIManager final : public IUIManager, private UIElementControllerBase {
 public:
  void Init() override;
  void Update() override;

  ObjectRef MainCanvas() const override { return _mainCanvas; }
  UIElement* ShowPage(UIElementEnum key) override;
  UIElement* ShowPopup(UIElementEnum key) override { return ShowElement(key); }
  void HidePage(UIElementEnum key) override { HideElement(key); }
  void HidePopup(UIElementEnum key) override { HideElement(key); }
  void HideElements() override { HideAllElements(); }
  void DestroyPage(const ObjectRef& uiObj, UIElementEnum uiKey) override;
  void DisposeUI() override { DisposeElements(); }
  UIElement* GetElement(UIElementEnum key) const override { return FindElement(key); }

 private:
  void OnAppStateChangeEvent(ApplicationState state);
  void TakeEscape() const;
  void Rebuild(const ScreenSet& screens);

  ObjectRef _mainCanvas;
  ScreenSet _screens;
};

}  // namespace game
