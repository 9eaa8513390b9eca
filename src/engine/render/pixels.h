// Sums on bitmaps. Filtering is right only for pixels whose alpha is multiplied in.
#pragma once

#include <span>

#include "engine/render/image.h"

namespace engine {

void MultiplyAlphaIn(std::span<std::uint8_t> pixels);

/// Half as wide and high, each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);

/// With the outermost pixels repeated `border` times on every side.
Bitmap Padded(const Bitmap& bitmap, int border);

}  // namespace engine
