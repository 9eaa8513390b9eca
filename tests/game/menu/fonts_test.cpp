// A screen reached by two paths draws each of its texts in the same face, the one of the text's role.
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

using Faces = std::vector<std::pair<std::string, ui::FontFamily>>;

Faces FacesOf(const std::string& root, const std::vector<std::string>& texts) {
  Faces faces;
  for (const std::string& text : texts)
    faces.emplace_back(text, app::Driver::ObjectAt(root + text)->Get<ui::Text>()->Font());
  return faces;
}

using Fonts = support::GameTest;

TEST_F(Fonts, TheReminderLooksTheSameAfterTheTutorialAsWhenItWasSkipped) {
  const std::string panel = "Canvas/SocialReminderPopup/Panel_Back/Panel/";
  const std::vector<std::string> texts{"Text_NameComplete", "Text_Name", "Buttom_Link/Text_NameBtn",
                                       "Buttom_No/Text_NameBtn"};
  const auto remind = [&] {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_SOCIAL_REMINDER);
    Step(0.5f);
    return FacesOf(panel, texts);
  };
  StartAsPlayer();
  const Faces skipped = remind();
  // Where the end of the tutorial leads.
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU_TUTORIAL);
  ASSERT_TRUE(
      RunUntil([] { return MM::StateManager().Scene() == Scene::SCENE_MAIN_MENU && Shown("Canvas/MenuPage"); }));
  AwaitMenu();
  EXPECT_EQ(remind(), skipped);
  EXPECT_THAT(skipped, testing::ElementsAre(testing::Pair(texts[0], ui::FontFamily::Serif),
                                            testing::Pair(texts[1], ui::FontFamily::Body),
                                            testing::Pair(texts[2], ui::FontFamily::Body),
                                            testing::Pair(texts[3], ui::FontFamily::Body)))
      << "A title in the display face, the rest in the body face";
}

TEST_F(Fonts, TheTutorialsQuestionsLookTheSameInTheMenuAsInItsMatch) {
  const std::string guide = "Canvas/TutorialPage/";
  const std::vector<std::string> texts{"Panel_StartTuttorial/Text_Info", "Panel_StartTuttorial/Button_Start/Text_Name",
                                       "Panel_Skip/Text_Info", "Panel_Skip/Button_Back/Text_Name"};
  Start("MainMenu");
  EnterName("Ingrid");
  Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/Button_Ok");
  ASSERT_TRUE(Shown(guide + "Panel_StartTuttorial"));
  const Faces inMenu = FacesOf(guide, texts);
  Click(guide + "Panel_StartTuttorial/Button_Start");
  Until(guide + "Panel_Shop0");
  EXPECT_EQ(FacesOf(guide, texts), inMenu);
  for (const auto& [text, face] : inMenu) EXPECT_EQ(face, ui::FontFamily::Body) << text;
}

}  // namespace
}  // namespace game
