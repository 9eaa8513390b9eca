/*
 * Fills one cell of the cosmetics' grid and acts on its taps. SetData keeps a copy of the item and
 * the view, and BuyOrSelectLogic later decides by these two: the inventory selects the item, while
 * the shop asks for confirmation and then hands over to the popup's Purchase. The cell must
 * therefore have been filled before a tap can mean anything.
 */
#include "game/screens/menu/product_shop_slots.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/config/config.h"
#include "game/core/ui/confirm_popup.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/screens/menu/product_shop_popup.h"

namespace game {
namespace {

constexpr Color plainColor{1, 1, 1};
constexpr Color unusedColor{0.5f, 0.5f, 0.5f};

/// The other kinds are drawn by chance.
bool IsSoldSingly(ShopItems kind) { return kind == ShopItems::FIELDS || kind == ShopItems::WEATHER; }

}  // namespace

bool IsListed(const ShopItem& item, ShopViewType view) {
  // An owned item stays in the inventory even when it is no longer for sale; the shop needs it
  // both unowned and for sale.
  return view == ShopViewType::INVENTORY ? item.owned : !item.owned && item.forSale;
}

ProductShopSlots::ProductShopSlots(ObjectRef cell) : Panel(std::move(cell)) {
  // The empty path binds the cell itself, so a tap on the picture does the same as one on the buy
  // button.
  OnButton({}, &ProductShopSlots::BuyOrSelectLogic);
  OnButton("Buttom_Buy", &ProductShopSlots::BuyOrSelectLogic);
}

void ProductShopSlots::SetData(const ShopItem& item, ShopViewType view) {
  _dataCache = item;
  viewType = view;
  SetActive(IsListed(item, view));

  const bool isInventory = view == ShopViewType::INVENTORY;
  // Only the inventory greys items out, namely those not in use; the shop shows all in full
  // colour.
  const Color color = isInventory && !item.selected ? unusedColor : plainColor;
  const Handle<ui::Image> picture = Part<ui::Image>("Image_Product");
  picture->SetSprite(ui::Sprite::Named(CosmeticSprite(item.shopItemsType, item.localId)));
  picture->SetColor(color);
  Part<ui::Image>()->SetColor(color);
  SetText("Image_Product/Text_Name", item.name);
  SetText("Buttom_Buy/Text_NameBtn", std::to_string(item.price));
  Part("Buttom_Buy")->SetActive(!isInventory && IsSoldSingly(item.shopItemsType));
  Part("Image_Selected")->SetActive(isInventory && item.selected);
}

void ProductShopSlots::ResizeSlot(float side) { Part<ui::Rect>("Image_Product")->SetSize(Vec2{side}); }

void ProductShopSlots::BuyOrSelectLogic() {
  const ShopItems kind = _dataCache.shopItemsType;
  if (viewType == ShopViewType::INVENTORY) return MM::PlayerManager().Shop().SelectItem(kind, _dataCache.localId);
  // The whole cell takes taps, so kinds sold by the roulette still arrive here without a visible
  // buy button.
  if (!IsSoldSingly(kind)) return;

  const bool isStage = kind == ShopItems::FIELDS;
  // The item is copied, because a reload may fill this cell anew while the question is up.
  const auto buy = [this, item = _dataCache, price = isStage ? Config::stagePrice : Config::weatherPrice](int) {
    GetUIClass<ProductShopPopup>()->Purchase(item, price, Part("Buttom_Buy"));
  };
  const char* question = isStage ? "Are you sure you want to purchase this stage?"
                                 : "Are you sure you want to purchase this weather effect?";
  GetUIClass<ConfirmPopup>()->SetData("Confirm", question, WhileAlive(*this, buy));
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CONFIRM);
}

}  // namespace game
