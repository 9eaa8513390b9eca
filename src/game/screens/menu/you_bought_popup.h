// The menu's good news: a reward to accept, or else the cosmetic just bought. It lives for one visit of the menu
// scene; the services offer again what has not been claimed by then.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/ui/ui_element.h"

namespace game {

struct Achieve;
struct ShopItem;

class YouBoughtPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_GOT_PRODUCT;

  YouBoughtPopup() : UIElement("YouBoughtPopup") {}

  void Init() override;
  void Show() override;

  // Each replaces the reward of its kind that was waiting, and shows the popup.
  void SetDaily(const Achieve& record);
  void SetADs(const Achieve& record);
  void SetAchieve(const Achieve& record);

  /// The caller shows the popup.
  void SetProduct(const ShopItem& item);
  /// Whether a reward is waiting; if so the popup is shown.
  bool CheckShow();

 private:
  /// In the order in which they are offered.
  enum Kind { daily, ads, achieve, kindCount };
  struct Reward {
    std::string name;
    int crowns = 0;
  };

  void Offer(Kind kind, const Achieve& record);
  std::optional<Kind> FirstPending() const;
  void Accept();

  std::array<std::optional<Reward>, kindCount> pending;
};

}  // namespace game
