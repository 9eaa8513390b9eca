/*
 * Turns UTF-8 into characters and back, and reads markup into characters that each carry their
 * style. TakeCharacter removes at least one byte per call, so the loops over it end even on
 * malformed text, which yields replacement characters. ReadCharacters offers each possible tag to
 * OpenTags and shows as text whatever that refuses.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <bit>

#include "engine/data/parse.h"

namespace engine::ui {
namespace {

constexpr char32_t replacement = 0xFFFD;
// Indexed by the number of bytes: the smallest code that needs that many.
constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr float largestSize = 400;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000000"}, {"blue", "#0000FF"},  {"cyan", "#00FFFF"},    {"gray", "#808080"},   {"green", "#008000"},
    {"grey", "#808080"},  {"lime", "#00FF00"},  {"magenta", "#FF00FF"}, {"orange", "#FFA500"}, {"purple", "#800080"},
    {"red", "#FF0000"},   {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence. None means ASCII; a single one marks a
  // continuation byte, which cannot come first. The text must not be empty.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text, so a character that follows a broken
    // sequence is not lost.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  // Also refuses codes written longer than needed: C0 80 decodes to 0, which is below 0x80.
  return code < firstOfLength[length] || code > 0x10FFFF || isSurrogate ? replacement : code;
}

bool ParseColor(std::string_view text, Color& color) {
  for (const auto& [name, hex] : namedColors) {
    if (name == text) return Parse(hex, color);
  }
  // The second try accepts a hex colour without its hash sign.
  return Parse(text, color) || Parse("#" + std::string(text), color);
}

/// The tags that are open.
class OpenTags {
 public:
  /// False for what is no tag, or closes none.
  bool Apply(std::string_view tag) {
    // Counted, not flagged, so the inner of two nested closing tags leaves the text bold. The
    // count after adding is never 0, so this is true.
    if (tag == "b" || tag == "i") return ++(tag == "b" ? bold : italic);
    if (tag == "/b") return bold > 0 && bold--;
    if (tag == "/i") return italic > 0 && italic--;
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (Color color; tag.starts_with("color=") && ParseColor(value, color)) {
      colors.push_back(color);
      return true;
    }
    if (float size = 0; tag.starts_with("size=") && Parse(value, size)) {
      // A size of 1000 becomes 400, and one of 0 becomes 1.
      sizes.push_back(std::clamp(size, 1.0f, largestSize));
      return true;
    }
    return false;
  }

  StyledCharacter Style(char32_t code) const {
    StyledCharacter character{.code = code, .bold = bold > 0, .italic = italic > 0};
    // The innermost open tag wins, and closing it brings back the one around it.
    if (!colors.empty()) character.color = colors.back();
    if (!sizes.empty()) character.size = sizes.back();
    return character;
  }

 private:
  static bool Close(auto& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    int length = 4;
    while (length > 1 && code < firstOfLength[length]) --length;
    // The low byte of the shifted value holds the leading ones. For 0x20AC the length is 3, the
    // lead E0 | 2 = E2, and the bytes 82 and AC follow.
    const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
    bytes += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return bytes;
}

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool literal) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  while (!text.empty()) {
    const std::size_t close = !literal && text.front() == '<' ? text.find('>') : text.npos;
    // A refused tag costs only its first character, so "a < b > c" comes out unchanged.
    if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      characters.push_back(tags.Style(TakeCharacter(text)));
    }
  }
  return characters;
}

}  // namespace engine::ui
