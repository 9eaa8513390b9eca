// The player service: the local player, the cosmetics catalogue and the saved game. Lives for the whole run.
#pragma once

#include <vector>

#include "game/core/i_service.h"
#include "game/match/player.h"
#include "game/match/shop.h"

namespace net {
struct CatalogItem;
struct InventoryItem;
}  // namespace net

namespace game {

class IPlayerManager : public IService {
 public:
  virtual game::Player& Player() = 0;
  virtual game::Shop& Shop() = 0;

  /// Saves the single-player match and its shop offer so that it can be continued, first finishing a round that is
  /// already decided. False when nothing was saved: that round ended the match, or this is no match to save.
  virtual bool SaveGame() = 0;
  /// Stores the single-player record as it stands. Nothing outside a single-player match, nor in the tutorial.
  virtual void SavePlayerData() = 0;
  /// Reads the saved game and the cosmetics. A stored game that is not sound is dropped: `isLocalSave` is false.
  virtual void LoadPlayerData() = 0;

  /// Applies the backend's names and prices, and the account's inventory.
  virtual void UpdateShop(const std::vector<net::CatalogItem>& catalog,
                          const std::vector<net::InventoryItem>& inventory) = 0;
  /// Puts the cosmetics into the local data, without writing that to disk.
  virtual void SaveShopData() = 0;
  virtual void LoadShopData() = 0;
};

}  // namespace game
