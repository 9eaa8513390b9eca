// Turns the bytes of a picture file into pixels. Needs no window.
#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace engine {

/// A PNG, or an SVG at the size that it names. Throws when it is neither.
Bitmap DecodeImage(std::string_view bytes);

}  // namespace engine
