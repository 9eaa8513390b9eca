// Which screens each application state has.
#pragma once

#include <memory>
#include <vector>

#include "game/core/ui/ui_element.h"

namespace game {

struct ScreenSet {
  UIElementEnum page = UIElementEnum::NONE;
  /// In the order in which they are made, initialised and disposed.
  std::vector<UIElementEnum> elements;
  /// Shown right after the page.
  std::vector<UIElementEnum> openingPopups;
};

/// Null for a state that is never entered.
const ScreenSet* FindScreenSet(ApplicationState state);

/// Null when no class is registered for the key.
std::unique_ptr<UIElement> MakeScreen(UIElementEnum key);

}  // namespace game
