/*
 * Changes case and cuts text byte by byte. Split builds on Trim, and the pieces are views, so the
 * caller's text must outlive them.
 */
#include "engine/base/text.h"

#include <algorithm>

namespace engine {

std::string ToUpper(std::string text) {
  for (char& letter : text) {
    // Comparing with the ASCII range keeps the locale out of it and leaves the bytes of accented
    // UTF-8 letters alone.
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the piece runs to the end of the text, and the step below then
    // ends the loop.
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string_view> SplitExactly(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // Each turn cuts off a piece and its separator, so "a,,b" at "," gives "a", an empty piece and
  // "b".
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace engine
