// The account reminder and the tutorial's questions take the look of the menu that shows them: the display face in the
// main menu, the body face in the menu that the tutorial leads to and in the tutorial's match.
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "support/game_test.h"

namespace engine::ui {
void PrintTo(FontFamily face, std::ostream* out) { *out << (face == FontFamily::Serif ? "serif" : "body"); }
}  // namespace engine::ui

namespace game {
namespace {

std::vector<ui::FontFamily> FacesOf(const std::string& root, const std::vector<std::string>& texts) {
  std::vector<ui::FontFamily> faces;
  for (const std::string& text : texts) faces.push_back(app::Driver::ObjectAt(root + text)->Get<ui::Text>()->Font());
  return faces;
}

using testing::Each;
using Fonts = support::GameTest;

TEST_F(Fonts, TheReminderTakesTheLookOfTheMenuThatShowsIt) {
  const std::string panel = "Canvas/SocialReminderPopup/Panel_Back/Panel/";
  const std::vector<std::string> texts{"Text_NameComplete", "Text_Name", "Buttom_Link/Text_NameBtn",
                                       "Buttom_No/Text_NameBtn"};
  const auto remind = [&] {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_SOCIAL_REMINDER);
    Step(0.5f);
    return FacesOf(panel, texts);
  };
  StartAsPlayer();
  EXPECT_THAT(remind(), Each(ui::FontFamily::Serif)) << "in the main menu, as when the tutorial was skipped";
  // Where the end of the tutorial leads.
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU_TUTORIAL);
  ASSERT_TRUE(
      RunUntil([] { return MM::StateManager().Scene() == Scene::SCENE_MAIN_MENU && Shown("Canvas/MenuPage"); }));
  AwaitMenu();
  EXPECT_THAT(remind(), Each(ui::FontFamily::Body)) << "in the menu after the tutorial";
}

TEST_F(Fonts, TheTutorialsQuestionsTakeTheLookOfTheMainMenuAndThenOfItsMatch) {
  const std::string guide = "Canvas/TutorialPage/";
  const std::vector<std::string> texts{"Panel_StartTuttorial/Text_Info", "Panel_StartTuttorial/Button_Start/Text_Name",
                                       "Panel_Skip/Text_Info", "Panel_Skip/Button_Back/Text_Name"};
  Start("MainMenu");
  EnterName("Ingrid");
  Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/Button_Ok");
  ASSERT_TRUE(Shown(guide + "Panel_StartTuttorial"));
  EXPECT_THAT(FacesOf(guide, texts), Each(ui::FontFamily::Serif));
  Click(guide + "Panel_StartTuttorial/Button_Start");
  Until(guide + "Panel_Shop0");
  EXPECT_THAT(FacesOf(guide, texts), Each(ui::FontFamily::Body));
}

}  // namespace
}  // namespace game
