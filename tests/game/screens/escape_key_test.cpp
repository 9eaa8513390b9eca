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

TEST_F(EscapeKey, ClosesAHerosCardBeforeItAsksToLeave) {
  CloseShop();
  OnBoard(other, {3, 1});
  Click(Plate({3, 1}));
  ASSERT_TRUE(Shown(heroPanel));
  Escape();
  EXPECT_FALSE(Shown(heroPanel));
  EXPECT_FALSE(Shown("Canvas/SaveExitPopup")) << "The card goes first, the match stays";
  Escape();
  EXPECT_TRUE(Shown("Canvas/SaveExitPopup"));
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

// The tutorial's questions are windows of its page, each with a way back.
TEST_F(EscapeKeyInMenu, AnswersTheTutorialsOfferAndQuestionWithTheirWayBack) {
  const std::string guide = "Canvas/TutorialPage/";
  Start("MainMenu");
  EnterName("Tester");
  Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/Button_Ok");
  ASSERT_TRUE(Shown(guide + "Panel_StartTuttorial"));
  PressKey(engine::Key::Escape);
  Step(0.5f);
  EXPECT_TRUE(Shown(guide + "Panel_Skip")) << "Escape is \"Not now\"";
  PressKey(engine::Key::Escape);
  Step(0.5f);
  EXPECT_FALSE(Shown(guide + "Panel_Skip")) << "and then \"Back\", never \"Skip\"";
  EXPECT_TRUE(Shown(guide + "Panel_StartTuttorial"));
}

}  // namespace
}  // namespace game
