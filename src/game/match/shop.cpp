/*
 * Holds one item per cosmetic and mirrors purchases and choices into the player, whose lists are
 * what gets saved.
 */
#include "game/match/shop.h"

#include <algorithm>

#include "game/core/mm.h"
#include "game/match/i_player_manager.h"

namespace game {

Shop::Shop() {
  for (const ShopItems kind : cosmeticKinds) {
    for (int id = 0; id < CosmeticCount(kind); ++id) {
      // Items are added in order of id, so each id is also its index. BuyItem relies on that.
      _items[kind].push_back({.networkId = CosmeticClass(kind) + "_" + std::to_string(id),
                              .localId = id,
                              .name = CosmeticClass(kind) + " " + std::to_string(id),
                              .shopItemsType = kind});
    }
  }
}

ShopItem* Shop::Find(ShopItems kind, const std::string& networkId) {
  const auto item = std::ranges::find(_items[kind], networkId, &ShopItem::networkId);
  return item == _items[kind].end() ? nullptr : &*item;
}

void Shop::BuyItem(ShopItems kind, int id) {
  _items[kind].at(id).owned = true;
  std::vector<int>& bought = MM::PlayerManager().Player().bought[kind];
  // The inventory may name an item that is already owned, so the id is added only once.
  if (std::ranges::find(bought, id) == bought.end()) bought.push_back(id);
}

void Shop::SelectItem(ShopItems kind, int id) {
  // Clears the mark on all other items of the kind, leaving at most one selected.
  for (ShopItem& item : _items[kind]) item.selected = item.localId == id;
  MM::PlayerManager().Player().Select(kind, id);
  MM::PlayerManager().SaveShopData();
}

}  // namespace game
