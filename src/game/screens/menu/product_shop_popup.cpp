/*
 * Sells cosmetics for crowns and lists the owned ones, using one grid of cells that is refilled
 * for each kind and view. SetCaller has to choose the view before Show, which opens the icons'
 * tab; a tab sets shopType and has UpdateShopData fill the cells. The roulette and the cells' own
 * buy buttons both end in Purchase, which asks the backend. Once it agrees, Announce enters the
 * item in the shop and raises ShopDataChanged, and that event refills the open grid.
 */
#include "game/screens/menu/product_shop_popup.h"

#include <algorithm>
#include <iterator>

#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/config/config.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/screens/match/replay.h"
#include "game/screens/menu/you_bought_popup.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

using enum UIElementEnum;

const RegisterScreen<ProductShopPopup> registration;

constexpr std::string_view tabsPath = "Panel_Back/VerticalLayoutGroup_ProductCategories";
constexpr std::string_view scrollPath = "Panel_Back/ScrollRect_Products";
constexpr std::string_view gridPath = "Panel_Back/ScrollRect_Products/GridLayoutGroup_Products";
constexpr std::string_view rouletteButton = "Panel_Back/ButtonRoulette";
constexpr std::string_view noCrownsNotice = "Panel_Back/NoMoneyPanel/Text_Message_Price";

struct Category {
  const char* tab;
  const char* title;
  int roulettePrice = 0;  ///< None for a kind that is sold singly.
};
// The price table has an order of its own: victory effects take index 2 and damage effects index
// 1.
constexpr PerCosmeticKind<Category> categories{{{
    {"Toggle_Icons", "Icons", Config::crownRoulettePrice[0]},
    {"Toggle_Stages", "Stages"},
    {"Toggle_Weather", "Weather"},
    {"Toggle_VictoryEffects", "Victory effects", Config::crownRoulettePrice[2]},
    {"Toggle_DamageEffects", "Damage effects", Config::crownRoulettePrice[1]},
}}};

/// The more items are listed, the smaller their cells.
struct GridShape {
  std::size_t mostItems;
  int columns;
  float side;
};
// Rows must rise by mostItems, because they are searched with lower_bound. The SIZE_MAX row makes
// sure that some row always fits.
constexpr GridShape gridShapes[]{{4, 1, 700}, {12, 2, 350}, {SIZE_MAX, 3, 220}};
constexpr float pictureShare = 0.9f;

std::vector<ShopItem> ListedItems(ShopItems kind, ShopViewType view) {
  // A copy, so that erasing from it leaves the shop's own list whole.
  std::vector<ShopItem> items = MM::PlayerManager().Shop().Items(kind);
  std::erase_if(items, [view](const ShopItem& item) { return !IsListed(item, view); });
  return items;
}

// Brings the flags in the shop's own items in line with the player's choices. The inventory cells
// take their mark and colour from these flags, so Show calls this before it fills the grid.
void SetAllDefSelected() {
  for (const ShopItems kind : cosmeticKinds) {
    const int inUse = MM::PlayerManager().Player().Selected(kind);
    for (ShopItem& item : MM::PlayerManager().Shop().Items(kind)) item.selected = item.localId == inUse;
  }
}

void Announce(const ShopItem& item) {
  IPlayerManager& players = MM::PlayerManager();
  // The shop must know of the purchase before ShopDataChanged is raised, because the handler
  // refills the grid from the shop's items.
  players.Shop().BuyItem(item.shopItemsType, item.localId);
  players.SaveShopData();
  players.Player().ShopDataChanged(item.shopItemsType);
  GetUIClass<YouBoughtPopup>()->SetProduct(item);
  MM::UIManager().ShowPopup(POPUP_GOT_PRODUCT);
}

}  // namespace

void ProductShopPopup::Init() {
  // A deque does not move its elements as it grows at the end, so the handlers that each cell
  // binds to itself stay valid.
  for (const ObjectRef& cell : Part(gridPath)->Children()) _slots.emplace_back(cell);
  OnButton("Button_Close", &ProductShopPopup::Close);
  OnButton("Image_Fade", &ProductShopPopup::Close);
  OnButton(rouletteButton, &ProductShopPopup::OpenRandomButtonHandler);
  for (const ShopItems kind : cosmeticKinds) {
    OnButton(std::string(tabsPath) + "/" + categories[kind].tab, [this, kind] { OnCategoryChangedButtonClick(kind); });
  }
  const std::string vipButton = std::string(scrollPath) + "/DamageEffectPanel/BuyButton";
  OnButton(vipButton, &ProductShopPopup::BuyVipStatus);
  SetText(vipButton + "/Text_Name", std::string(Config::vipStatusPrice));
  MM::PlayerManager().Player().ShopDataChanged.Subscribe(*this, [this](ShopItems kind) {
    // A hidden popup or another tab needs no refresh, since Show and each change of tab fill the
    // grid anew.
    if (IsActive() && kind == shopType) UpdateShopData(kind);
  });
}

void ProductShopPopup::Show() {
  UIElement::Show();
  // Hidden in the middle of its animation, the notice would go on with it now.
  Part(noCrownsNotice)->SetActive(false);
  SetAllDefSelected();
  Part("Panel_Back/Hint_Shop")->SetActive(viewType == ShopViewType::SHOP);
  Part("Panel_Back/Hint_Inventory")->SetActive(viewType == ShopViewType::INVENTORY);
  OnCategoryChangedButtonClick(ShopItems::ICONS);
}

void ProductShopPopup::OnCategoryChangedButtonClick(ShopItems category) {
  shopType = category;
  const Category& shown = categories[category];
  const bool isShop = viewType == ShopViewType::SHOP;
  // Without VIP status the damage effects are closed in the shop only; those already owned can
  // still be chosen in the inventory.
  const bool isBlocked = isShop && category == ShopItems::DAMAGE_EFFECT && !MM::PlayerManager().Player().hasVipStatus;
  const bool hasRoulette = shown.roulettePrice > 0;

  SetText("Panel_Back/Text_Name", shown.title);
  for (const ObjectRef& tab : Part(tabsPath)->Children()) tab->Get("Image_Border")->SetActive(tab->Name() == shown.tab);
  Part(scrollPath)->Get("DamageEffectPanel")->SetActive(isBlocked);
  Part(rouletteButton)->SetActive(isShop && hasRoulette && !isBlocked);
  SetText("Panel_Back/ButtonRoulette/Text_Price", hasRoulette ? std::to_string(shown.roulettePrice) : "");
  UpdateShopData(category);
  Part<ui::ScrollView>(scrollPath)->ScrollToStart();
}

// Item i goes to cell i whether it is listed or not, and SetData hides the cells that the view
// leaves out. Only the shape of the grid follows the listed number: of 20 items with 5 listed, 20
// cells are filled, 15 of them hidden, and the rest stand in two columns of 350.
void ProductShopPopup::UpdateShopData(ShopItems kind) {
  const std::vector<ShopItem>& items = MM::PlayerManager().Shop().Items(kind);
  const std::size_t listed = ListedItems(kind, viewType).size();
  // Finds the first row whose mostItems is not below the number listed: 4 gives one column, 5
  // gives two, 13 gives three.
  const GridShape& shape = *std::ranges::lower_bound(gridShapes, listed, {}, &GridShape::mostItems);
  const Handle<ui::Grid> grid = Part<ui::Grid>(gridPath);
  grid->SetColumns(shape.columns);
  grid->SetCellSize(Vec2{shape.side});
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    i < items.size() ? _slots[i].SetData(items[i], viewType) : _slots[i].SetActive(false);
    // The picture leaves a margin in its cell: 315 in a cell of 350.
    _slots[i].ResizeSlot(shape.side * pictureShare);
  }
  Part("Panel_Back/Text_Empty")->SetActive(listed == 0);
  SetText("Panel_Back/Panel_Crowns/Text_Value", std::to_string(MM::BackendManager().Crowns()));
}

void ProductShopPopup::OpenRandomButtonHandler() {
  const int price = categories[shopType].roulettePrice;
  if (MM::BackendManager().Crowns() < price) return ShowNotEnoudhtCrowns();
  const std::vector<ShopItem> unowned = ListedItems(shopType, ShopViewType::SHOP);
  // With everything owned there is no index to draw.
  if (unowned.empty()) return;
  Purchase(unowned[Random::Range(0, static_cast<int>(unowned.size()))], price, Part(rouletteButton));
}

void ProductShopPopup::Purchase(const ShopItem& item, int listPrice, const ObjectRef& button) {
  // Spares a request that the balance cannot cover. The request itself carries the item's own
  // price, and the backend may still refuse it, which onFailed handles.
  if (MM::BackendManager().Crowns() < listPrice) return ShowNotEnoudhtCrowns();

  const auto setBusy = [button](bool busy) {
    button->Get<ui::Button>()->SetInteractable(!busy);
    if (!busy) return MM::UIManager().HidePopup(POPUP_WAIT);
    MM::UIManager().ShowPopup(POPUP_WAIT);
  };
  // The item is captured by value: the roulette passes an element of a local list that is gone
  // before the answer arrives.
  const auto onBought = [setBusy, item] {
    setBusy(false);
    Announce(item);
  };
  const auto onFailed = [this, setBusy](const std::string& error) {
    // The button and the wait popup are released on every error, but only a lack of crowns brings
    // up a notice.
    setBusy(false);
    if (error == notEnoughCrowns) ShowNotEnoudhtCrowns();
  };
  setBusy(true);
  MM::BackendManager().PurchaseItem(item.networkId, item.price, VirtualCurrenciesType::CROWN,
                                    WhileAlive(*this, onBought), WhileAlive(*this, onFailed));
}

void ProductShopPopup::ShowNotEnoudhtCrowns() { Replay(Part(noCrownsNotice)); }

void ProductShopPopup::BuyVipStatus() {
  Close();
  MM::UIManager().ShowPopup(POPUP_BUY_VIP);
}

}  // namespace game
