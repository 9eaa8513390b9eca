/*
 * Works on 8-bit pixels of four channels: multiplies alpha into the colours in place, halves a
 * bitmap, and pads one by repeating its edge.
 */
#include "engine/render/pixels.h"

#include <algorithm>

namespace engine {

void MultiplyAlphaIn(std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += Bitmap::channels) {
    const unsigned alpha = pixels[i + 3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 100 at alpha 254 gives 25527 / 255 = 100, where plain
    // division would give 99.
    for (std::size_t channel = i; channel < i + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
  }
}

Bitmap Halved(const Bitmap& bitmap) {
  // An odd last row or column is dropped, 5 x 5 becoming 2 x 2, so the reads below stay inside.
  Bitmap half = Bitmap::Blank(bitmap.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      const std::uint8_t* upper = bitmap.At(2 * x, 2 * y);
      const std::uint8_t* lower = bitmap.At(2 * x, 2 * y + 1);
      for (int c = 0; c < Bitmap::channels; ++c) {
        half.At(x, y)[c] = (upper[c] + upper[c + Bitmap::channels] + lower[c] + lower[c + Bitmap::channels] + 2) / 4;
      }
    }
  }
  return half;
}

Bitmap Padded(const Bitmap& bitmap, int border) {
  Bitmap padded = Bitmap::Blank(bitmap.size + 2 * border);
  for (int y = 0; y < padded.size.y; ++y) {
    for (int x = 0; x < padded.size.x; ++x) {
      // With a border of 2, x = 0, 1 and 2 all read column 0.
      const glm::ivec2 from = glm::clamp(glm::ivec2{x, y} - border, glm::ivec2{0}, bitmap.size - 1);
      std::copy_n(bitmap.At(from.x, from.y), Bitmap::channels, padded.At(x, y));
    }
  }
  return padded;
}

}  // namespace engine
