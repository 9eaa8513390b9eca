// A page or popup. The UI service builds it for a state and disposes it at the next state change; its handlers,
// subscriptions, timers and handles end there, and it is freed at the end of that frame.
//
//   class WaitPopUp final : public UIElement {
//    public:
//     static constexpr UIElementEnum key = UIElementEnum::POPUP_WAIT;
//     WaitPopUp() : UIElement("WaitPopUp") {}
//   };
//   const RegisterScreen<WaitPopUp> registration;  // in its source file
#pragma once

#include <memory>
#include <string_view>

#include "game/config/enumerators.h"
#include "game/core/ui/panel.h"

namespace game {

class UIElement : public Panel {
 public:
  virtual ~UIElement() = default;

  /// Wires buttons and events, once every screen of the state exists. The root is switched off afterwards.
  virtual void Init() {}
  /// Every frame while shown.
  virtual void Update() {}
  virtual void Show() { SetActive(true); }
  /// May be called while hidden.
  virtual void Hide() { SetActive(false); }
  virtual void Dispose() {}

 protected:
  /// Finds its root by name under "Canvas".
  explicit UIElement(std::string_view rootName);
  explicit UIElement(ObjectRef root) : Panel(std::move(root)) {}

  /// Has the UI service hide this screen: OnButton("Button_Close", &MyPopup::Close).
  void Close();

 private:
  friend class UIElementControllerBase;

  UIElementEnum _key = UIElementEnum::NONE;
};

using ScreenFactory = std::unique_ptr<UIElement> (*)();
void RegisterScreenFactory(UIElementEnum key, ScreenFactory factory);

/// Names the class behind a key. Which keys a state has is in screen_sets.cpp.
template <class Screen>
struct RegisterScreen {
  RegisterScreen() {
    RegisterScreenFactory(Screen::key, []() -> std::unique_ptr<UIElement> { return std::make_unique<Screen>(); });
  }
};

}  // namespace game
