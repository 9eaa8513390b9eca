// UTF-8 and rich text, taken apart into characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine::ui {

/// Each broken sequence becomes a replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// With what the markup around it says.
struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool literal);

}  // namespace engine::ui
