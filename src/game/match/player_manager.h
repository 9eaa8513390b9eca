// The player service. It keeps the saved game and the cosmetics in the local data.
#pragma once

#include "game/match/i_player_manager.h"

namespace game {

class PlayerManager final : public IPlayerManager {
 public:
  void Init() override;

  game::Player& Player() override { return _player; }
  game::Shop& Shop() override { return _shop; }

  bool SaveGame() override;
  void SavePlayerData() override;
  void LoadPlayerData() override;
  void UpdateShop(const std::vector<net::CatalogItem>& catalog,
                  const std::vector<net::InventoryItem>& inventory) override;
  void SaveShopData() override;
  void LoadShopData() override;

 private:
  game::Player _player;
  game::Shop _shop;
};

}  // namespace game
