// Writes a value as one line of text and reads it back. Each level of nesting has a separator of its own, so nothing
// is escaped, and the data must not contain those characters. Reading throws for a text that does not fit the type.
//
// It knows numbers, bool, std::string, DateTime, TimeSpan, Color32, named enumerations, std::vector, std::map,
// std::optional (a value that may be missing), and classes that list the members to write:
//   static constexpr auto parserMembers = std::tuple{&Hero::name, &Hero::level};
#pragma once

#include <charconv>
#include <glm/ext/vector_uint4_sized.hpp>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/text.h"
#include "game/config/enum_names.h"
#include "game/core/date_time.h"

namespace game::Parser {

using Color32 = glm::u8vec4;

template <class T>
std::string Parse(const T& value, int level = 0);
template <class T>
T DeParse(std::string_view text, int level = 0);

namespace detail {

inline constexpr std::string_view missing = "null";
inline constexpr std::string_view onlyElementMissing = "nullElem";

/// Throws beyond level 9.
std::string_view Separator(int level);
std::string Join(const std::vector<std::string>& pieces, int level);
/// None for an empty text.
std::vector<std::string_view> Pieces(std::string_view text, int level);
[[noreturn]] void Refuse(std::string_view text);
void ReportClassFailure(const std::exception& failure);
void ReportFindFailure(std::string_view text, const std::exception& failure);

template <class T>
constexpr bool isOptional = false;
template <class T>
constexpr bool isOptional<std::optional<T>> = true;
/// A value that may be missing, of a kind that is never missing by itself: not a text, list, map or class.
template <class T>
constexpr bool isNullableValue = false;
template <class T>
constexpr bool isNullableValue<std::optional<T>> =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan> ||
    std::same_as<T, Color32>;

template <class T>
concept Described = requires {
  T::parserMembers;
};

// One pair for each kind of value. `inner` is the level of the value's own parts.

std::string Write(const std::string& text, int inner);
void Read(std::string_view text, int inner, std::string& value);
std::string Write(bool flag, int inner);
void Read(std::string_view text, int inner, bool& flag);
std::string Write(float number, int inner);
void Read(std::string_view text, int inner, float& number);
std::string Write(DateTime date, int inner);
void Read(std::string_view text, int inner, DateTime& date);
std::string Write(TimeSpan span, int inner);
void Read(std::string_view text, int inner, TimeSpan& span);
std::string Write(Color32 color, int inner);
void Read(std::string_view text, int inner, Color32& color);
/// A missing value of no type: an error, which is logged.
std::string Write(std::nullptr_t, int inner);

template <std::integral Number>
std::string Write(Number number, int) {
  return std::to_string(number);
}

template <std::integral Number>
void Read(std::string_view text, int, Number& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end()) Refuse(text);
}

template <NamedEnum E>
std::string Write(E member, int) {
  return std::to_string(static_cast<int>(member));
}

template <NamedEnum E>
void Read(std::string_view text, int, E& member) {
  if (!game::Parse(text, member)) Refuse(text);
}

template <class T>
std::string Write(const std::optional<T>& value, int inner) {
  return value ? Parse(*value, inner - 1) : std::string(missing);
}

template <class T>
void Read(std::string_view text, int inner, std::optional<T>& value) {
  if (text != missing) value = DeParse<T>(text, inner - 1);
}

template <class T>
std::string Write(const std::vector<T>& list, int inner) {
  std::vector<std::string> pieces;
  pieces.reserve(list.size());
  for (const T& element : list) pieces.push_back(Parse(element, inner));
  if (isOptional<T> && pieces.size() == 1 && pieces[0] == missing) return std::string(onlyElementMissing);
  return Join(pieces, inner);
}

template <class T>
void Read(std::string_view text, int inner, std::vector<T>& list) {
  if (isOptional<T> && text == onlyElementMissing) return list.resize(1);
  for (const std::string_view piece : Pieces(text, inner)) list.push_back(DeParse<T>(piece, inner));
}

template <class Key, class T>
std::string Write(const std::map<Key, T>& dictionary, int inner) {
  std::vector<std::string> pieces;
  for (const auto& [key, value] : dictionary) {
    if constexpr (NamedEnum<Key>) {
      pieces.emplace_back(NameOf(key));
    } else {
      pieces.push_back(Parse(key, inner));
    }
    pieces.push_back(Parse(value, inner));
  }
  return Join(pieces, inner);
}

template <class Key, class T>
void Read(std::string_view text, int inner, std::map<Key, T>& dictionary) {
  const auto pieces = Pieces(text, inner);
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    dictionary.emplace(DeParse<Key>(pieces[i], inner), DeParse<T>(pieces.at(i + 1), inner));
  }
}

template <Described Class>
std::string Write(const Class& object, int inner) {
  std::vector<std::string> pieces;
  bool endsWithSeparator = false;
  const auto write = [&]<class Member>(const Member& member) {
    pieces.push_back(Parse(member, inner));
    endsWithSeparator = isNullableValue<Member>;
  };
  std::apply([&](auto... members) { (write(object.*members), ...); }, Class::parserMembers);
  if (endsWithSeparator) pieces.emplace_back();
  return Join(pieces, inner);
}

template <Described Class>
void Read(std::string_view text, int inner, Class& object) try {
  const auto pieces = Pieces(text, inner);
  if (pieces.empty()) return;
  std::size_t next = 0;
  const auto read = [&]<class Member>(Member& member) { member = DeParse<Member>(pieces.at(next++), inner); };
  std::apply([&](auto... members) { (read(object.*members), ...); }, Class::parserMembers);
} catch (const std::exception& failure) {
  ReportClassFailure(failure);
  throw;
}

}  // namespace detail

template <class T>
std::string Parse(const T& value, int level) {
  static_assert(!std::is_array_v<T> && !std::is_pointer_v<T>, "Texts are std::string");
  return detail::Write(value, level + 1);
}

/// At the level at which it was written.
template <class T>
T DeParse(std::string_view text, int level) {
  T value{};
  detail::Read(text, level + 1, value);
  return value;
}

/// Reads piece `n` of a text that is split at the separator of `level`. Piece -1 is the last.
template <class T>
T FindeType(std::string_view text, int n, int level) try {
  const auto pieces = engine::SplitExactly(text, detail::Separator(level));
  return DeParse<T>(pieces.at(n < 0 ? pieces.size() + n : n));
} catch (const std::exception& failure) {
  detail::ReportFindFailure(text, failure);
  throw;
}

}  // namespace game::Parser
