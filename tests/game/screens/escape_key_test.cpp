#include "game/core/ui/i_ui_manager.h"
#include "game/screens/match_screens_test.h"

namespace game {
namespace {

class EscapeKey : public MatchScreensTest {
 protected:
  void Escape() {
    PressKey(engine::Key::Escape);
    Step(0.5f);
  }
};

TEST_F(EscapeKey, ClosesThePopupOnTopThenPressesTheMatchsHomeButton) {
  const std::string catalogue = "Canvas/CharactersPopup", exit = "Canvas/SaveExitPopup";
  ASSERT_TRUE(Shown(shop));
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CHARACTERS);
  Step(0.5f);
  Escape();
  EXPECT_FALSE(Shown(catalogue));
  EXPECT_TRUE(Shown(shop)) << "Only the popup on top closes";
  Escape();
  EXPECT_FALSE(Shown(shop));
  EXPECT_FALSE(Shown(exit));
  Escape();
  EXPECT_TRUE(Shown(exit)) << "With no popup open, Escape is the Home button";
  Escape();
  EXPECT_FALSE(Shown(exit)) << "and the question that it asks goes back";
  EXPECT_EQ(SceneName(), "Gameplay");
}

class EscapeKeyInMenu : public support::GameTest {};

TEST_F(EscapeKeyInMenu, LeavesAPopupWithoutCloseButtonAndTheMenuAsTheyAre) {
  Start("MainMenu");
  Until("Canvas/ChooseNamePopup");
  PressKey(engine::Key::Escape);
  Step(0.5f);
  EXPECT_TRUE(Shown("Canvas/ChooseNamePopup"));
  EXPECT_TRUE(Shown("Canvas/MenuPage"));
}

}  // namespace
}  // namespace game
