/*
 * Reads a filter's text once into a list of terms and then tests rooms against that list. The
 * `Take` functions each cut what they read off the front of the same view, so whatever is left is
 * still to be read. Text that does not fit ends in a `Refusal`, so a constructed filter is always
 * complete.
 */
#include "server/rooms/filter.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "server/refusal.h"

namespace server {
namespace {

constexpr std::size_t maxFilterLength = 128;

void Require(bool holds) {
  if (!holds) Refuse(ErrorCode::InvalidInput, "The room filter cannot be read");
}

void SkipSpaces(std::string_view& text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
}

// Spaces are dropped even when the word does not follow; otherwise the text stays, so alternatives
// can be tried in turn.
bool Take(std::string_view& text, std::string_view word) {
  SkipSpaces(text);
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

unsigned char TakeByte(std::string_view& text) {
  Require(!text.empty());
  const char byte = text.front();
  text.remove_prefix(1);
  return static_cast<unsigned char>(byte);
}

// Nothing for a number that does not fit an `int` or starts with `+`.
std::optional<int> TakeNumber(std::string_view& text) {
  SkipSpaces(text);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

// For example, `'a\%%'` gives three symbols: a plain `a`, a plain `%` and `anyText`. A text that
// ends before the closing quote is refused by `TakeByte`.
std::vector<int> TakePattern(std::string_view& text) {
  Require(Take(text, "'"));
  std::vector<int> pattern;
  while (true) {
    switch (const int byte = TakeByte(text)) {
      case '\'': return pattern;
      case '\\': pattern.push_back(TakeByte(text)); break;
      case '%': pattern.push_back(Like::anyText); break;
      case '_': pattern.push_back(Like::anyByte); break;
      default: pattern.push_back(byte);
    }
    if (pattern.size() > Like::maxSymbols) {
      Refuse(ErrorCode::InvalidInput,
             fmt::format("A pattern of the room filter holds at most {} characters", Like::maxSymbols));
    }
  }
}

}  // namespace

Filter::Filter(std::string_view text) {
  Require(text.size() <= maxFilterLength);
  if (text.empty()) return;
  do {
    terms.push_back(ReadTerm(text));
  } while (Take(text, "AND"));
  // The last `Take` has already dropped trailing spaces, so only real leftovers are refused.
  Require(text.empty());
}

Filter::Term Filter::ReadTerm(std::string_view& text) {
  Require(Take(text, "C"));
  // Exactly one digit, directly after the `C`: in `C10 <= 5` the `0` is left over where a
  // comparison must stand, and the filter is refused.
  const char digit = static_cast<char>(TakeByte(text));
  Require(digit >= '0' && digit <= '9');
  const std::string key{'C', digit};
  if (Take(text, "LIKE")) return {.key = key, .test = Term::Test::Like, .pattern = Like(TakePattern(text))};

  const bool atMost = Take(text, "<=");
  Require(atMost || Take(text, ">="));
  const auto bound = TakeNumber(text);
  Require(bound.has_value());
  return {.key = key, .test = atMost ? Term::Test::AtMost : Term::Test::AtLeast, .bound = *bound};
}

bool Filter::Passes(const net::Properties& properties, std::size_t& bytesRead) const {
  // Stops at the first term that fails, so later ones add nothing to `bytesRead`. Without terms
  // the room passes.
  return std::ranges::all_of(terms, [&](const Term& term) {
    const auto found = properties.find(term.key);
    if (found == properties.end()) return false;
    std::string_view value = found->second;
    if (term.test == Term::Test::Like) return term.pattern->Matches(value, bytesRead);
    bytesRead += value.size();
    const auto number = TakeNumber(value);
    // The whole value must be the number: `12` counts, `12a` fails either comparison.
    if (!number || !value.empty()) return false;
    return term.test == Term::Test::AtMost ? *number <= term.bound : *number >= term.bound;
  });
}

}  // namespace server
