// The hero shop: five offers, their odds, the reroll and the lock. It lives for one visit of the match scene.
// Alone, it holds the offer and the lock itself; online it shows those of the own record.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/core/i_data_manager.h"
#include "game/core/ui/ui_element.h"
#include "game/screens/match/message_panel.h"

namespace game {

class Slot;

class ShopPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_SHOP;

  ShopPopup();
  ~ShopPopup() override;

  void Init() override;
  void Show() override;
  void Hide() override;
  void Update() override;

  bool CheckIsActive() const { return IsActive(); }
  void ActiveFade(bool value);
  void OnClickCloseButtonEvent();
  /// "Hand is Full".
  void ShowBoardMessage();

  bool GetLock() const { return isLock; }
  void SetLock(bool state);
  /// Toggles the lock, except in the tutorial.
  void SetLock();

  /// A new offer: at a round's end, or for gold. Online the master draws it, and it arrives through UpdateShop.
  void RerallSlots(bool isFree);
  /// Online: shows the own record's offer.
  void UpdateShop(bool lockState);
  /// Lights up the offers that would make a pair or an upgrade.
  void CheckForSameCards();
  /// Books a purchase that a card has made.
  void BuyCard(int id);
  /// Puts a sold hero back into the pool.
  void SellCard(const CharacterData& data);
  /// The offer, as it is saved.
  ShopGrid GetShopSlotsValues() const;

 private:
  void ShowFirstOffer();
  void ShowOffer(const ShopGrid& grid);
  /// Null, for an empty pool or an empty row of a record, hides the card.
  void ShowCard(std::size_t place, const UnitPtr& hero);
  bool MayRollForFree();
  void DrawOffer();
  void DrawTutorialOffer();
  void MarkTutorialPurchases();
  void SetChance();

  std::vector<std::unique_ptr<Slot>> shopSlots;
  MessagePanel messages{Part("MessagePanel")};
  bool isLock = false;
  bool wasShown = false;
};

}  // namespace game
