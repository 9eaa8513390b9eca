/*
 * Holds at most one waiting reward of each kind and shows them one at a time; when none waits, the
 * product panel appears instead. Offering a reward stores it and shows the popup, Show draws the
 * first pending one, and Accept clears it and calls the service that claims it. Until then it
 * stays pending, so CheckShow can bring the popup back for it.
 */
#include "game/screens/menu/you_bought_popup.h"

#include "engine/ui/image.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/shop.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_ad_manager.h"

namespace game {
namespace {
const RegisterScreen<YouBoughtPopup> registration;
}

void YouBoughtPopup::Init() {
  // A tap on the fade counts as accepting too, so no control bound here dismisses a reward
  // unclaimed.
  for (const char* path : {"Panel_Back/Panel_Achieve/Buttom_Ok", "Panel_Back/Panel_Product/Buttom_Ok", "Image_Fade"}) {
    OnButton(path, &YouBoughtPopup::Accept);
  }
}

void YouBoughtPopup::Show() {
  // Indexed by Kind, so the order must follow the enum: titles[ads] is "Watching Completed".
  static constexpr std::array<const char*, kindCount> titles{"Daily Bonus Completed", "Watching Completed",
                                                             "Achievement Completed"};
  UIElement::Show();
  const std::optional<Kind> kind = FirstPending();
  Part("Panel_Back/Panel_Achieve")->SetActive(kind.has_value());
  Part("Panel_Back/Panel_Product")->SetActive(!kind);
  if (kind) {
    SetText("Panel_Back/Panel_Achieve/Text_NameComplete", titles[*kind]);
    SetText("Panel_Back/Panel_Achieve/Text_Name", pending[*kind]->name);
    SetText("Panel_Back/Panel_Achieve/Text_Value", std::to_string(pending[*kind]->crowns));
  }
  GetUIClass<MenuPage>()->ShowCheck();
}

void YouBoughtPopup::SetDaily(const Achieve& record) { Offer(daily, record); }
void YouBoughtPopup::SetADs(const Achieve& record) { Offer(ads, record); }
void YouBoughtPopup::SetAchieve(const Achieve& record) { Offer(achieve, record); }

void YouBoughtPopup::Offer(Kind kind, const Achieve& record) {
  // An older kind keeps its place: with a daily reward waiting, a new achievement is stored but
  // the daily one is still shown first.
  pending[kind] = {record.name, record.reward};
  MM::UIManager().ShowPopup(key);
}

void YouBoughtPopup::SetProduct(const ShopItem& item) {
  const ui::Sprite picture = ui::Sprite::Named(CosmeticSprite(item.shopItemsType, item.localId));
  Part<ui::Image>("Panel_Back/Panel_Product/Image_Product")->SetSprite(picture);
  SetText("Panel_Back/Panel_Product/Text_Name", item.name);
}

bool YouBoughtPopup::CheckShow() {
  if (!FirstPending()) return false;
  if (!IsActive()) MM::UIManager().ShowPopup(key);
  return true;
}

std::optional<YouBoughtPopup::Kind> YouBoughtPopup::FirstPending() const {
  for (const Kind kind : {daily, ads, achieve}) {
    if (pending[kind]) return kind;
  }
  return std::nullopt;
}

void YouBoughtPopup::Accept() {
  const std::optional<Kind> kind = FirstPending();
  Close();
  // Only the product panel was showing, and a product has nothing to claim.
  if (!kind) return;
  // Before the claim, since a service offers a failed one again.
  pending[*kind].reset();
  if (kind == daily) MM::AchievementManager().CheckDaily();
  if (kind == ads) MM::AdManager().ClaimReward();
  if (kind == achieve) MM::AchievementManager().CheckAchieve();
}

}  // namespace game
