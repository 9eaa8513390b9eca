// What Escape does, the same on every screen: it presses the close or back button, or the No or Later, of the popup on
// top (or the OK that is its one way out), whether the UI service or another service opened it; with no popup open,
// that of a window a page shows over itself, or else the page's Home button where it has one. A popup's button that a
// press could not reach, under a tutorial's cover for one, is left alone; a page's window under a cover gets the press
// that its button would, which the cover takes. Anything else lets it pass.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/engine_types.h"

namespace game {

/// The tag of a button that Escape leaves alone although it is named as a way back: a No that answers another player.
inline constexpr std::string_view answerTag = "Answer";
/// The tag of a button that Escape presses although it is not named as a way back: the OK that only closes its popup.
inline constexpr std::string_view wayOutTag = "WayOut";

/// The roots of the shown screens, in any order. Answers whether a button was pressed.
bool PressEscape(const std::vector<ObjectRef>& popups, const std::vector<ObjectRef>& pages);

}  // namespace game
