/*
 * Builds a table from the text of an enum's declaration and searches it by value or by name.
 */
#include "game/config/enum_names.h"

#include <algorithm>

#include "engine/data/parse.h"

namespace game {

EnumTable::EnumTable(std::string_view memberList) {
  int value = 0;
  for (const std::string_view declaration : engine::Split(memberList, ",")) {
    const auto nameAndValue = engine::Split(declaration, "=");
    // A given value restarts the count, so "A, B = 32, C" yields 0, 32 and 33.
    if (nameAndValue.size() > 1) engine::Parse(nameAndValue[1], value);
    _members.push_back({nameAndValue[0], value++});
  }
}

std::string_view EnumTable::NameOf(int value) const {
  const auto member = std::ranges::find(_members, value, &Member::value);
  return member == _members.end() ? std::string_view{} : member->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view text) const {
  const auto member = std::ranges::find(_members, text, &Member::name);
  if (member != _members.end()) return member->value;
  int number = 0;
  // A number counts only if some member has it, so ParseEnum cannot return an undeclared value.
  if (engine::Parse(text, number) && !NameOf(number).empty()) return number;
  return std::nullopt;
}

}  // namespace game
