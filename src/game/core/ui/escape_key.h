// What Escape does, the same on every screen: it presses the close or back button of the popup on top, and with no
// popup open, the Home button of the page on top where it has one. Anything else lets it pass.
#pragma once

#include <vector>

#include "game/core/engine_types.h"

namespace game {

/// The roots of the shown screens, in any order. Answers whether a button was pressed.
bool PressEscape(const std::vector<ObjectRef>& popups, const std::vector<ObjectRef>& pages);

}  // namespace game
