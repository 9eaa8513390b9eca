// Linking the account to the social network in the settings, and getting it back that way.
#include "game/core/i_data_manager.h"
#include "game/services/i_backend_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

const std::string dialog = "Canvas/SocialSignIn/";
const std::string settings = "Canvas/SettingsPopup/";
const std::string linkButton = settings + "Background/Panel_LinkDevice/Button_Social";

// Opens the sign-in dialog from the settings before each test.
class SocialLink : public support::GameTest {
 protected:
  void SetUp() override {
    StartAsPlayer("Ingrid");
    Click("Canvas/MenuPage/SafeArea_Panel/Button_Settings");
    Click(linkButton);
  }

  // Fills in the form, presses the given button and waits up to 5 s for the dialog to go. The
  // fatal assertion leaves only this helper; the calling test runs on.
  void SignIn(const std::string& button) {
    Click(dialog + "InputField_Password");
    Type("a long secret");
    Click(dialog + "InputField_Name");
    Type("ingrid");
    Click(dialog + button);
    ASSERT_TRUE(RunUntil([] { return !Shown(dialog); }, 5));
  }
};

TEST_F(SocialLink, CanBeTriedAgainAfterACancelAndThenRecoversTheAccount) {
  Click(dialog + "Background/Button_Close");
  Step(0.1f);
  Click(linkButton);
  SignIn("Button_SignUp");
  AcceptReward();
  EXPECT_EQ(MM::BackendManager().Crowns(), 40);
  EXPECT_FALSE(Shown(settings));

  // Clearing the stored name and id makes the game forget the player, so the account can only come
  // back through the social sign-in.
  for (const auto field : {StorageDataField::NAME, StorageDataField::CUSTOM_ID}) MM::DataManager().Set(field, "");
  Restart();
  Click("Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/Button_ReturningPlayer");
  Click("Canvas/RetrieveDataPopup/Panel_Retrieve/Panel_Buttons/Button_Social");
  SignIn("Button_SignIn");
  Step(2);
  EXPECT_FALSE(Shown("Canvas/ChooseNamePopup"));
  EXPECT_EQ(Text("Canvas/MenuPage/SafeArea_Panel/Text_Name"), "Ingrid");
}

TEST_F(SocialLink, IsNotSentWhenTheSettingsCloseFirst) {
  SignIn("Button_SignUp");
  Step(0.2f);
  // The dialog has gone but the link is not yet made; this click outside closes the settings. The
  // restart then makes the game load the account again, so the flag is not a leftover.
  Click("@30,30");
  Step(2);
  Restart();
  AwaitMenu();
  EXPECT_FALSE(MM::BackendManager().PlayerInfo()->socialLinked);
}

}  // namespace
}  // namespace game
