// The icon set in the share folder. It is indexed at first use and kept for the life of the process.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// The side of the square in which every icon is drawn.
inline constexpr float iconSide = 512;

/// The SVG path data of an icon; empty when there is none of that name.
std::string FindIconPath(std::string_view name);

}  // namespace engine::ui
