// The cosmetics, in two views: the shop sells those not owned, the inventory puts an owned one to use.
// It lives for one visit of the menu scene.
#pragma once

#include <deque>

#include "game/core/ui/ui_element.h"
#include "game/screens/menu/product_shop_slots.h"

namespace game {

class ProductShopPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_PRODUCT_SHOP;

  ProductShopPopup() : UIElement("ProductShopPopup") {}

  void Init() override;
  void Show() override;

  /// The view of the next showing.
  void SetCaller(ShopViewType view) { viewType = view; }
  void ShowNotEnoudhtCrowns();
  /// Buys the item if the balance covers `listPrice` and its own price. `button` is off until the answer.
  void Purchase(const ShopItem& item, int listPrice, const ObjectRef& button);

 private:
  void OnCategoryChangedButtonClick(ShopItems category);
  void UpdateShopData(ShopItems kind);
  void OpenRandomButtonHandler();
  void BuyVipStatus();

  std::deque<ProductShopSlots> _slots;
  ShopViewType viewType = ShopViewType::SHOP;
  ShopItems shopType = ShopItems::ICONS;
};

}  // namespace game
