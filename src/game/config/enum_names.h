// Enumerations that know their members' names, for data files, stored keys and messages.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares `enum class Name : Type { members }` in namespace game. A member may be given a decimal value.
#define NAMED_ENUM(Name, Type, ...)       \
  enum class Name : Type { __VA_ARGS__ }; \
  constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; }

namespace game {

template <class E>
concept NamedEnum = requires(E value) {
  MemberList(value);
};

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(MemberList(E{}));
    return table;
  }

  std::span<const Member> Members() const { return _members; }
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view text) const;

 private:
  explicit EnumTable(std::string_view memberList);

  std::vector<Member> _members;
};

/// The member's name, letter for letter; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// The member with that name or decimal value.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order declared.
template <NamedEnum E>
std::vector<E> MembersOf() {
  std::vector<E> members;
  for (const auto& member : EnumTable::Of<E>().Members()) members.push_back(static_cast<E>(member.value));
  return members;
}

/// Lets a data file's attributes be read as members: node.Get<std::vector<Race>>("races").
template <NamedEnum E>
bool Parse(std::string_view text, E& value) {
  const std::optional<E> member = ParseEnum<E>(text);
  if (member) value = *member;
  return member.has_value();
}

}  // namespace game
