// From earning crowns to seeing what they bought, by pointer alone.
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "support/game_test.h"

namespace game {
namespace {

// Earns crowns from adverts, spends them on a stage in the shop, picks that stage in the journal,
// and checks that a match after a restart is set on it. The shop and the journal both go through
// TapStage, which finds the same popup behind either button.
const std::string menu = "Canvas/MenuPage/";
const std::string shop = "Canvas/ProductShopPopup/Panel_Back/";

class Cosmetics : public support::GameTest {
 protected:
  static int Crowns() { return std::stoi(Text(menu + "CrownsPanel/Text_CurencyLabel")); }

  void WatchAdvert() {
    const auto button = ObjectAt(menu + "Button_RewardedAds")->Get<engine::ui::Button>();
    ASSERT_TRUE(RunUntil([&] { return button->IsInteractable(); }));
    Click(menu + "Button_RewardedAds");
    AcceptReward();
    Step(1);
    if (Shown("Canvas/YouBoughtPopup")) AcceptReward();
  }

  void TapStage(const std::string& view, const std::string& cell) {
    Click(menu + "SafeArea_Panel/" + view);
    Click(shop + "VerticalLayoutGroup_ProductCategories/Toggle_Stages");
    Click(shop + "ScrollRect_Products/GridLayoutGroup_Products/" + cell);
  }
};

TEST_F(Cosmetics, AStageBoughtWithEarnedCrownsIsPlayedOnAlsoAfterARestart) {
  StartAsPlayer();
  // An ASSERT in WatchAdvert leaves that helper alone, so HasFailure is what ends the loop then.
  // The count must land on exactly 400, because the purchase below is expected to bring it to 0.
  for (int adverts = 0; Crowns() < 400 && adverts < 80 && !HasFailure(); ++adverts) WatchAdvert();
  ASSERT_EQ(Crowns(), 400);

  TapStage("Button_Shop", "Product2/Buttom_Buy");
  Click("Canvas/ConfirmPopup/Panel_Back/Panel/Buttom_Yes");
  Until("Canvas/YouBoughtPopup/Panel_Back/Panel_Product");
  Click("Canvas/YouBoughtPopup/Panel_Back/Panel_Product/Buttom_Ok");
  EXPECT_EQ(Crowns(), 0);
  Click("Canvas/ProductShopPopup/Button_Close");
  TapStage("Button_Journal", "Product2");
  Step(0.5f);

  Restart();
  ChooseMode("Button_Endurance");
  Until("Canvas/GamePage");
  EXPECT_THAT(ObjectAt("Environment/#0/#0")->Name(), testing::StartsWith("Snow"));
}

}  // namespace
}  // namespace game
