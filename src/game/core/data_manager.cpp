/*
 * Keeps the player's local fields in a map and moves them to and from the stored preferences, each
 * under its member's name. The default put in for a field fixes its type: Set refuses any other,
 * and loading and saving pick their Read or Stored overload by it. A single unreadable value makes
 * a load fall back to the defaults, with only a few entries carried over.
 */
#include "game/core/data_manager.h"

#include <fmt/format.h>
#include <strings.h>

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"

namespace game {
namespace {

using engine::Preferences;
using enum StorageDataField;

StorageValue DefaultOf(StorageDataField field) {
  switch (DataManager::GetDataType(field)) {
    case StorageDataType::BOOL: return false;
    case StorageDataType::INT: return 0;
    case StorageDataType::MASS: return emptyShopGrid;
    default: return std::string();
  }
}

Preferences::Value Stored(const std::string& text) { return text; }
Preferences::Value Stored(int number) { return number; }
// Stored as a word, which the bool overload of Read expects.
Preferences::Value Stored(bool flag) { return flag ? "True" : "False"; }
Preferences::Value Stored(const ShopGrid& grid) { return nlohmann::json(grid).dump(); }

// Each answers false for a stored value that is not of its type.

template <class T>
bool Read(std::string_view key, T& value) {
  const std::optional<T> stored = Preferences::Current().Get<T>(key);
  if (stored) value = *stored;
  return stored.has_value();
}

bool Read(std::string_view key, bool& flag) {
  std::string text;
  if (!Read(key, text)) return false;
  text = std::string(engine::Trim(text));
  flag = strcasecmp(text.c_str(), "True") == 0;
  // Text that is neither word, such as "yes", is reported as unreadable and not taken for false.
  return flag || strcasecmp(text.c_str(), "False") == 0;
}

bool Read(std::string_view key, ShopGrid& grid) {
  std::string text;
  if (!Read(key, text)) return false;
  // Broken syntax and wrong types arrive as exceptions and are answered like any other unreadable
  // value.
  try {
    const auto stored = nlohmann::json::parse(text);
    stored.get_to(grid);
    return stored == nlohmann::json(grid);  // Surplus rows and fractions would pass unnoticed.
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

StorageDataType DataManager::GetDataType(StorageDataField field) {
  switch (field) {
    case IS_REMEMBER_ME:
    case LOCAL_SAVE: return StorageDataType::BOOL;
    case PLAYER_LEVEL:
    case CURRENT_ROUND:
    case PLAYER_HEALTH:
    case GOLD:
    case EXP:
    case WIN_STREAK:
    case LOSE_STREAK:
    case ICONS_INDEX:
    case VICTORY_EFFECT_INDEX:
    case DAMAGE_EFFECT_INDEX:
    case WEATHER_EFFECT_INDEX:
    case FIELD_INDEX: return StorageDataType::INT;
    case CHARACTERS_TO_BUY: return StorageDataType::MASS;
    // A new field counts as a string until it gets a case above; its default and stored form
    // follow from that. The name test catches numbers that belong to no member.
    default: return field == NONE || NameOf(field).empty() ? StorageDataType::NONE : StorageDataType::STRING;
  }
}

void DataManager::SetBaseData() {
  for (const StorageDataField field : MembersOf<StorageDataField>()) {
    // Set and the visits in saving and loading rely on these typed entries.
    if (field != NONE) _storageData[field] = DefaultOf(field);
  }
}

void DataManager::Set(StorageDataField field, StorageValue value) {
  StorageValue& current = _storageData.at(field);
  // Without this check an int given to a bool field would change the type that the next load
  // expects.
  if (current.index() != value.index()) throw std::logic_error(fmt::format("{} holds another type", NameOf(field)));
  current = std::move(value);
}

void DataManager::SavePlayerData() {
  Preferences& preferences = Preferences::Current();
  for (const auto& [field, value] : _storageData) {
    // StorageData hands out the map itself, so a caller's lookup may have added an entry for NONE.
    if (GetDataType(field) == StorageDataType::NONE) {
      engine::console::Error("Unsupported data type");
      continue;
    }
    preferences.Set(NameOf(field), std::visit([](const auto& typed) { return Stored(typed); }, value));
  }
  preferences.Save();
}

void DataManager::LoadPlayerData() {
  for (auto& [field, value] : _storageData) {
    const std::string_view key = NameOf(field);
    // A field that was never stored keeps the value it has, at first its default.
    if (!Preferences::Current().HasKey(key)) continue;
    // Recover also drops the fields already loaded in this pass, so the loop must not go on and
    // fill in more.
    if (!std::visit([key](auto& typed) { return Read(key, typed); }, value)) return Recover();
  }
}

void DataManager::Recover() {
  SetBaseData();
  // Without its id, an account that was never linked would be lost for good.
  for (const StorageDataField field : {NAME, CUSTOM_ID})
    Read(NameOf(field), std::get<std::string>(_storageData[field]));
  std::string setAside;
  const bool hasSetAside = Read(unknownCustomIdsKey, setAside);
  Preferences::Current().DeleteAll();
  // This entry is not a field of the map, so SavePlayerData would not write it back.
  if (hasSetAside) Preferences::Current().Set(unknownCustomIdsKey, setAside);
  SavePlayerData();
}

}  // namespace game
