// Bitmaps to and from file formats. None of this needs a window; all of it throws when it fails.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// The bytes of a PNG, or of an SVG at the size that it names.
Bitmap DecodeImage(std::string_view bytes);

/// An SVG file, scaled to fit `size`, or at its own size when that is 0.
Bitmap LoadSvg(const std::filesystem::path& file, glm::ivec2 size = {0, 0});

}  // namespace engine
