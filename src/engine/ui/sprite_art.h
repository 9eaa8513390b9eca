// Sprites that are drawn from files and from the icon set.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/sprite_source.h"

namespace engine::ui {

/// Texts of an SVG, and what to put in their place.
using ColorSwaps = std::vector<std::pair<std::string, std::string>>;

/// An SVG needs a viewBox. Its root may have data-slice (insets), data-pixels (the most it is drawn with)
/// and data-keep-aspect="true".
SpriteSource FileArt(const std::filesystem::path& file, const ColorSwaps& swaps);

/// Throws when there is no such icon or frame.
SpriteSource IconArt(std::string_view icon, const IconStyle& style);

}  // namespace engine::ui
