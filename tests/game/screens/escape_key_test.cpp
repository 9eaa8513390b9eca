/*
 * Presses Escape in a match and in the menu and checks that one press takes back one step: what is
 * on top closes and what lies below it stays. In a match with nothing open the key asks whether to
 * leave, and in the menu the name popup and a friend request stay up. Every press is followed by
 * half a second before the screen is read, so the change has time to show. The fixtures differ in
 * where they begin: in a match, before the first start of the menu, or in the menu as an existing
 * player.
 */
#include <functional>

#include "engine/ui/event_system.h"
#include "game/core/ui/confirm_popup.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/menu_info_popup.h"
#include "game/screens/match/result_popup.h"
#include "game/screens/match_screens_test.h"
#include "game/screens/menu/menu_page.h"
#include "game/screens/social/friends_panel.h"
#include "game/screens/social/new_friend_panel.h"
#include "game/services/i_backend_manager.h"
#include "game/services/i_sharing_manager.h"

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
  // The shop is already open when the match starts, so the catalogue opened next lies on top of it
  // and the two need a press each.
  ASSERT_TRUE(Shown(shop));
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CHARACTERS);
  Step(0.5f);
  Escape();
  EXPECT_FALSE(Shown(catalogue));
  EXPECT_TRUE(Shown(shop)) << "Only the popup on top closes";
  Escape();
  EXPECT_FALSE(Shown(shop));
  // The press that closes the shop must not reach the Home button as well, or one key press would
  // do two things.
  EXPECT_FALSE(Shown(exit));
  Escape();
  EXPECT_TRUE(Shown(exit)) << "With no popup open, Escape is the Home button";
  Escape();
  EXPECT_FALSE(Shown(exit)) << "and the question that it asks goes back";
  EXPECT_EQ(SceneName(), "Gameplay");
}

TEST_F(EscapeKey, ClosesTheShareNoticeThenLeavesTheResultsAsTheirOkWould) {
  const std::string result = "Canvas/ResultPopup";
  // The popup is filled and shown by hand, so no round has to be fought to reach it.
  GetUIClass<ResultPopup>()->SetResult(RoundResult::WIN, "1 m", 3, 2, 1, 2, {});
  MM::UIManager().ShowPopup(ResultPopup::key);
  Click(result + "/Background/Button_Share");
  Step(0.5f);
  ASSERT_TRUE(Shown("Canvas/ShareNotice"));
  Escape();
  EXPECT_FALSE(Shown("Canvas/ShareNotice"));
  EXPECT_TRUE(Shown(result)) << "Only the notice on top closes";
  // The results have no match to go back to, so this press leads on to the menu.
  Escape();
  Until("Canvas/MenuPage");
}

TEST_F(EscapeKey, ClosesAHerosCardBeforeItAsksToLeave) {
  // An open shop would take the first Escape, and the card's turn would come one press late.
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

// Has no SetUp of its own: the tests start the menu themselves and meet it as a new player does,
// with the popup that asks for a name.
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
  // Two presses make a round trip: the offer leads to the question, and the question back to the
  // offer. Repeating the key therefore never skips the tutorial by accident.
  PressKey(engine::Key::Escape);
  Step(0.5f);
  EXPECT_TRUE(Shown(guide + "Panel_Skip")) << "Escape is \"Not now\"";
  PressKey(engine::Key::Escape);
  Step(0.5f);
  EXPECT_FALSE(Shown(guide + "Panel_Skip")) << "and then \"Back\", never \"Skip\"";
  EXPECT_TRUE(Shown(guide + "Panel_StartTuttorial"));
}

class EscapeKeyOverTheMenu : public support::GameTest {
 protected:
  void SetUp() override { StartAsPlayer(); }

  void Escape() {
    PressKey(engine::Key::Escape);
    Step(0.5f);
  }
};

// Whatever opened it, and with a field of it focused, one Escape does what the popup's own way back does.
TEST_F(EscapeKeyOverTheMenu, ClosesTheOnePopupOnTopAsItsWayBackWould) {
  const std::string page = "Canvas/MenuPage", menu = page + "/", settings = "Canvas/SettingsPopup";
  const std::string friends = menu + "SafeArea_Panel/Panel_Friends", search = menu + "SafeArea_Panel/Panel_FindFriend";
  // Enables the button before the click, so that the click does not depend on the state in which
  // the menu has left it.
  const auto openFriends = [&] {
    Enable(menu + "SafeArea_Panel/Button_Friends");
    Click(menu + "SafeArea_Panel/Button_Friends");
  };
  // The question's callback sets this whatever answer it is given, so it stays false only if
  // Escape never calls the callback. It lives outside the cases because the callback holds a
  // reference to it.
  bool confirmed = false;
  // One way to cover the menu. The loop below runs open, expects closed to be shown, presses
  // Escape once, and then expects closed to be gone and below to be still there.
  struct Case {
    std::string name;
    std::function<void()> open;
    std::string closed;
    /// Still shown after the Escape; empty for nothing.
    std::string below;
    /// Focused before the Escape.
    std::string field;
  };
  const Case cases[] = {
      {"social sign-in",
       [&] {
         Click(menu + "SafeArea_Panel/Button_Settings");
         Click(settings + "/Background/Panel_LinkDevice/Button_Social");
       },
       "Canvas/SocialSignIn", settings, "Canvas/SocialSignIn/InputField_Name"},
      {"e-mail",
       [&] {
         Click(menu + "SafeArea_Panel/Button_Settings");
         Click(settings + "/Background/Panel_LinkDevice/Button_Email");
       },
       "Canvas/MailPopup", settings, "Canvas/MailPopup/Image_InputFieldMailBack/InputField_Mail"},
      {"advert", [&] { Click(menu + "Button_RewardedAds"); }, "Canvas/Advert", page},
      {"friends", openFriends, friends, page},
      {"search",
       [&] {
         openFriends();
         Click(friends + "/Button_NewFriend");
       },
       search, friends, search + "/Panel_Find/Image_InputFieldNameBack/InputField_Name"},
      {"removal's Keep",
       [&] {
         openFriends();
         GetUIClass<MenuPage>()->PanelFriends().ShowRemoveFriendPanel("someone");
       },
       friends + "/Panel_Remove", friends},
      {"reminder's Later", [] { MM::UIManager().ShowPopup(UIElementEnum::POPUP_SOCIAL_REMINDER); },
       "Canvas/SocialReminderPopup", page},
      {"question's No",
       [&] {
         GetUIClass<ConfirmPopup>()->SetData("Confirm", "Buy it?", [&](int) { confirmed = true; });
         MM::UIManager().ShowPopup(UIElementEnum::POPUP_CONFIRM);
       },
       "Canvas/ConfirmPopup", page},
      {"message's OK", [] { GetUIClass<MenuInfoPopup>()->SetData("Sent", "Your request is on its way.", "OK"); },
       "Canvas/MenuInfoPopup", page},
      {"bought cosmetic's OK", [] { MM::UIManager().ShowPopup(UIElementEnum::POPUP_GOT_PRODUCT); },
       "Canvas/YouBoughtPopup", page},
      {"share notice", [] { MM::SharingManager().ShareImageWithText(); }, "Canvas/ShareNotice", page},
  };
  // Read once, before the first restart, and compared after every case.
  const int crowns = MM::BackendManager().Crowns();
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // Each from the bare menu.
    Restart();
    AwaitMenu();
    one.open();
    Step(0.5f);
    // Without this check a popup that failed to open would count as closed further down. A failure
    // here ends the whole test, so the cases after it do not run.
    ASSERT_TRUE(Shown(one.closed));
    if (!one.field.empty()) {
      Click(one.field);
      // Makes sure that the field really has the focus; otherwise the case would not show that
      // Escape gets past a focused field to its popup.
      ASSERT_EQ(ui::EventSystem::Current().Selected(), ObjectAt(one.field));
    }
    Escape();
    EXPECT_FALSE(Shown(one.closed));
    EXPECT_TRUE(Shown(one.below)) << "Only the popup on top closes";
    // Gives something that was closed the time to act all the same, such as an advert that goes on
    // running unseen and pays at its end.
    Step(6);
    EXPECT_EQ(MM::BackendManager().Crowns(), crowns) << "An advert closed early pays nothing";
  }
  EXPECT_FALSE(confirmed);
}

TEST_F(EscapeKeyOverTheMenu, LeavesAFriendRequestUnanswered) {
  const std::string request = "Canvas/MenuPage/Panel_NewFriend";
  // The request is handed to the panel directly, so no other player has to send one.
  GetUIClass<MenuPage>()->PanelNewFriend().ShowPanel({.accountId = "someone", .displayName = "Astrid"});
  Escape();
  EXPECT_TRUE(Shown(request)) << "Declining is an answer to another player, not a way back";
}

}  // namespace
}  // namespace game
