// The player's local data: kept in memory, and written to the stored preferences on request and on quitting.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "game/config/enum_names.h"
#include "game/core/i_service.h"

namespace game {

/// A field is stored under its member's name. CUSTOM_ID is the account's credential: never log it.
NAMED_ENUM(StorageDataField, int, NONE, NAME, CUSTOM_ID, IS_REMEMBER_ME, LATEST_SOLO_RANKED_ROOM,
           LATEST_SOLO_UNRANKED_ROOM, LATEST_PARTY_RANKED_ROOM, PLAYER_LEVEL, CURRENT_ROUND, PLAYER_HEALTH, GOLD, EXP,
           WIN_STREAK, LOSE_STREAK, PLAYER_BOARD_CHARACTER, PLAYER_HAND_CHARACTER, LOCAL_SAVE, CHARACTERS_TO_BUY,
           ICONS_INDEX, ICONS_LIST, VICTORY_EFFECT_INDEX, VICTORY_EFFECT_LIST, DAMAGE_EFFECT_INDEX, DAMAGE_EFFECT_LIST,
           WEATHER_EFFECT_INDEX, WEATHER_EFFECT_LIST, FIELD_INDEX, FIELD_LIST, LATEST_BOTS_ROOM)

/// The saved shop offer. Each row holds a hero's id (-1: no offer) and 1 while it can still be bought.
using ShopGrid = std::array<std::array<int, 2>, 5>;
inline constexpr ShopGrid emptyShopGrid{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};

using StorageValue = std::variant<std::string, int, bool, ShopGrid>;

/// The stored preference that keeps, apart by blanks, the ids that the server did not know. Credentials too.
inline constexpr std::string_view unknownCustomIdsKey = "UNKNOWN_CUSTOM_IDS";

class IDataManager : public IService {
 public:
  /// Every field but NONE, each holding a value of its own type.
  virtual std::map<StorageDataField, StorageValue>& StorageData() = 0;

  const std::string& GetString(StorageDataField field) { return std::get<std::string>(StorageData().at(field)); }
  int GetInt(StorageDataField field) { return std::get<int>(StorageData().at(field)); }
  bool GetBool(StorageDataField field) { return std::get<bool>(StorageData().at(field)); }
  /// Throws for a value that is not of the field's type.
  virtual void Set(StorageDataField field, StorageValue value) = 0;

  ShopGrid& charactersToBuy() { return std::get<ShopGrid>(StorageData().at(StorageDataField::CHARACTERS_TO_BUY)); }
  void ResetCharacterToBuy() { charactersToBuy() = emptyShopGrid; }

  virtual void SavePlayerData() = 0;
  /// Does nothing: each field is reset by whoever owns it.
  void ResetPlayerData() {}
  /// An unreadable value resets everything stored but the account's name and id, and the ids set aside.
  virtual void LoadPlayerData() = 0;
};

}  // namespace game
