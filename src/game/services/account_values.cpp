/*
 * Turns the backend's named numbers and texts into typed values and back. Readers look a key up by
 * its enum name and fall back to a default, while UserDataEntry writes texts that the readers can
 * parse. AccountValues applies this to the mirrored account.
 */
#include "game/services/account_values.h"

#include <charconv>

#include "engine/base/text.h"

namespace game {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A missing key gives the map's default value: 0 for a number, an empty text for a string.
template <class Map, class Key>
typename Map::mapped_type ValueAt(const Map& map, Key key) {
  const auto found = map.find(std::string(NameOf(key)));
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class Integer>
Integer ReadDecimal(std::string_view text) {
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be a number that fits. "12x", an empty text and an overflowing value all
  // give 0.
  return error == std::errc{} && end == text.end() ? value : 0;
}

net::UserData::value_type Entry(UserDataType key, std::string text) {
  return {std::string(NameOf(key)), std::move(text)};
}

}  // namespace

int StatisticOf(const net::Statistics& statistics, UserStatisticType type) { return ValueAt(statistics, type); }

int NumberOf(const net::UserData& data, UserDataType key) { return ReadDecimal<int>(ValueAt(data, key)); }

bool FlagOf(const net::UserData& data, UserDataType key) { return engine::ToLower(ValueAt(data, key)) == "true"; }

DateTime DateOf(const net::UserData& data, UserDataType key) {
  // A negative count is raised to 0, and parts of a second are dropped: 15,000,000 ticks are 1.5 s
  // and read as one second after the minimum date.
  const Ticks ticks(std::max<std::int64_t>(ReadDecimal<std::int64_t>(ValueAt(data, key)), 0));
  return minimumDate + std::chrono::floor<std::chrono::seconds>(ticks);
}

net::UserData::value_type UserDataEntry(UserDataType key, int value) { return Entry(key, std::to_string(value)); }

net::UserData::value_type UserDataEntry(UserDataType key, bool value) { return Entry(key, value ? "True" : "False"); }

net::UserData::value_type UserDataEntry(UserDataType key, DateTime value) {
  return Entry(key, std::to_string(Ticks(value - minimumDate).count()));
}

int AccountValues::Crowns() const {
  const auto found = Mirror().balances.find(net::crownsCode);
  return found == Mirror().balances.end() ? 0 : found->second;
}

const net::PlayerInfo& AccountValues::Mirror() const {
  // Static because a reference to it is returned.
  static const net::PlayerInfo nobody;
  return PlayerInfo() ? *PlayerInfo() : nobody;
}

}  // namespace game
