// One cell of the cosmetics' grid. The popup owns it.
#pragma once

#include "game/core/ui/panel.h"
#include "game/match/shop.h"

namespace game {

/// Whether a view lists the item.
bool IsListed(const ShopItem& item, ShopViewType view);

class ProductShopSlots final : public Panel {
 public:
  explicit ProductShopSlots(ObjectRef cell);

  /// Hides the cell if the view does not list the item.
  void SetData(const ShopItem& item, ShopViewType view);
  void ResizeSlot(float side);

 private:
  void BuyOrSelectLogic();

  ShopItem _dataCache;
  ShopViewType viewType = ShopViewType::SHOP;
};

}  // namespace game
