/*
 * Turns the text of data files into values, one Parse overload per type. Numbers go through
 * ParseNumber, and vectors split the text and hand each component to the float overload. After a
 * false answer the target may already be partly written, so its value counts only after true.
 */
#include "engine/data/parse.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
  const char* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so comparing `stop` with `end` refuses
  // "12px". Leading blanks and plus signs are refused as well, and a number out of range comes
  // back as an error.
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  return error == std::errc{} && stop == end;
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
  const auto items = Split(text);
  if (items.size() != 1 && std::ssize(items) != Vector::length()) return false;
  for (int i = 0; i < Vector::length(); ++i) {
    // With one item the index stays 0, so "2" fills a Vec3 with 2, 2, 2. An empty list was refused
    // above, so the modulo never divides by zero.
    if (!Parse(items[i % items.size()], value[i])) return false;
  }
  return true;
}

}  // namespace

bool Parse(std::string_view text, bool& value) {
  value = text == "true" || text == "1";
  return value || text == "false" || text == "0";
}

bool Parse(std::string_view text, int& value) { return ParseNumber(text, value); }

// from_chars also accepts "inf" and "nan"; isfinite turns them away.
bool Parse(std::string_view text, float& value) { return ParseNumber(text, value) && std::isfinite(value); }

bool Parse(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool Parse(std::string_view text, Vec2& value) { return ParseVector(text, value); }
bool Parse(std::string_view text, Vec3& value) { return ParseVector(text, value); }
bool Parse(std::string_view text, Vec4& value) { return ParseVector(text, value); }

bool Parse(std::string_view text, Color& value) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  // Alpha stays 1 unless a fourth pair is given. "#FF8000" has 7 characters, so channels 0 to 2
  // are read and green becomes 128 / 255, about 0.5.
  Vec4 rgba{1};
  for (std::size_t channel = 0; 1 + 2 * channel < text.size(); ++channel) {
    unsigned byte = 0;
    if (!ParseNumber(text.substr(1 + 2 * channel, 2), byte, 16)) return false;
    rgba[static_cast<int>(channel)] = static_cast<float>(byte) / 255;
  }
  value = Color::From(rgba);
  return true;
}

bool Parse(std::string_view text, Ease& value) {
  constexpr std::pair<std::string_view, Ease> names[] = {
      {"linear", Ease::Linear},    {"step", Ease::Step},        {"in", Ease::In},
      {"in-cubic", Ease::InCubic}, {"out", Ease::Out},          {"in-out", Ease::InOut},
      {"out-expo", Ease::OutExpo}, {"out-back", Ease::OutBack}, {"out-elastic", Ease::OutElastic}};
  for (const auto& [name, ease] : names) {
    if (name != text) continue;
    value = ease;
    return true;
  }
  return false;
}

}  // namespace engine
