// Looks at the UI as a player would, for tests and the driver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {

/// One line, beginning with the object's path, for each shown text that overflows its rectangle, is cut off,
/// leaves the screen or is too small to read. What a scroll view hides along its own axis is no fault.
std::vector<std::string> FindTextFaults();

/// What the object's input field or text reads, or else the first such below it. Markup is left out.
std::optional<std::string> ReadText(const Object& object);

/// Scrolls every view above the object until it shows.
void ScrollIntoView(const Object& object);

}  // namespace engine::ui
