// The catalogue of cosmetics: what each costs, and which are owned and in use. The player service keeps it for the
// whole run.
#pragma once

#include <string>
#include <vector>

#include "game/match/cosmetics.h"

namespace game {

struct ShopItem {
  std::string networkId;  ///< The backend's id, such as "Icon_3".
  int localId = 0;        ///< Also its place in its list.
  int price = 1;          ///< In crowns. Like the name, a placeholder until the backend's catalogue arrives.
  std::string name;
  bool owned = false;
  bool selected = false;
  bool forSale = true;  ///< False once the backend has listed it without a price.
  ShopItems shopItemsType = ShopItems::ICONS;
};

class Shop {
 public:
  /// One item for each cosmetic.
  Shop();

  std::vector<ShopItem>& Items(ShopItems kind) { return _items[kind]; }
  const std::vector<ShopItem>& Items(ShopItems kind) const { return _items[kind]; }
  /// Null when the kind has no such item.
  ShopItem* Find(ShopItems kind, const std::string& networkId);

  /// Records a purchase that the backend has accepted.
  void BuyItem(ShopItems kind, int id);
  /// Puts an item to use, tells the account and stores the choice.
  void SelectItem(ShopItems kind, int id);

 private:
  PerCosmeticKind<std::vector<ShopItem>> _items;
};

}  // namespace game
