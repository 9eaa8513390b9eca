// An account's life, by pointer: recovery on another device, friends, a new day, and a server that comes and goes.
#include <gmock/gmock.h>

#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"
#include "support/game_test.h"
#include "support/remote_player.h"

namespace game {
namespace {

using support::RemotePlayer;
using support::TestServer;

// Paths that end in a slash are prefixes for the names of children. Spellings such as "Curency"
// and "Buttom" belong to the paths and must stay as they are.
const std::string menu = "Canvas/MenuPage/";
const std::string safeArea = menu + "SafeArea_Panel/";
const std::string crowns = menu + "CrownsPanel/Text_CurencyLabel";
const std::string acceptReward = "Canvas/YouBoughtPopup/Panel_Back/Panel_Achieve/Buttom_Ok";

// Linking and recovering go through the same popup, which has to be open already. Both fields are
// filled each time, so a refused form can be sent again.
void SubmitMailForm(RemotePlayer& player, const std::string& password) {
  player.Fill("Canvas/MailPopup/Image_InputFieldMailBack/InputField_Mail", "ada@example.com");
  player.Fill("Canvas/MailPopup/Image_InputFieldPasswordBack/InputField_Password", password);
  player.Click("Canvas/MailPopup/Button_LogInOk");
}

/// Waits for a text, and answers with what it reads in the end.
std::string AwaitText(RemotePlayer& player, const std::string& path, const std::string& expected) {
  // Gives up after 60 steps of one second without failing, so the caller's expectation reports the
  // text that was there instead.
  for (int seconds = 0; seconds < 60 && player.Text(path) != expected; ++seconds) player.Step(1);
  return player.Text(path);
}

void OpenFriends(RemotePlayer& player) {
  // The button is enabled by command first, so that the click finds it active.
  player.Run("enable " + safeArea + "Button_Friends");
  player.Click(safeArea + "Button_Friends");
}

TEST(AccountJourney, AnEmailLinkedOnOneDeviceRecoversTheAccountOnAnother) {
  TestServer server(4);
  RemotePlayer first(server);
  first.SignUp("Ada");
  first.Click(safeArea + "Button_Settings");
  first.ClickWhenShown("Canvas/SettingsPopup/Background/Panel_LinkDevice/Button_Email");
  SubmitMailForm(first, "analytical");
  first.UntilGone("Canvas/SettingsPopup");
  // The reward for linking shows once the settings are opened again, and accepting it brings the
  // 40 crowns.
  first.Click(safeArea + "Button_Settings");
  first.ClickWhenShown(acceptReward);
  EXPECT_EQ(AwaitText(first, crowns, "40"), "40");
  // With the first device gone, the second can get the account only from the server.
  first.Kill();

  RemotePlayer second(server);
  second.ClickWhenShown("Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/Button_ReturningPlayer");
  second.ClickWhenShown("Canvas/RetrieveDataPopup/Panel_Retrieve/Panel_Buttons/Button_Email");
  SubmitMailForm(second, "mechanical");
  second.Until("Canvas/MailPopup/Text_Error");
  EXPECT_EQ(second.Text("Canvas/MailPopup/Text_Error"), "Wrong e-mail or password");
  // A refusal leaves the popup open, so the same form is filled in again with the right password.
  SubmitMailForm(second, "analytical");
  second.UntilGone("Canvas/ChooseNamePopup");

  // The restart shows that the recovered account outlasts the session in which it was recovered.
  second.Restart();
  second.UntilIdle();
  EXPECT_EQ(second.Text(safeArea + "Text_Name"), "Ada");
  EXPECT_EQ(second.Text(crowns), "40");
}

TEST(AccountJourney, TwoPlayersBecomeFriendsAndExchangeMessages) {
  TestServer server(4);
  RemotePlayer ada(server);
  RemotePlayer bob(server);
  ada.SignUp("Ada");
  bob.SignUp("Bob");

  // Relative on purpose: it is appended both to the search panel and to the friends panel.
  const std::string firstRow = "ScrollRect_Friends/VerticalLayoutGroup_Friends/#1";
  OpenFriends(ada);
  ada.ClickWhenShown(safeArea + "Panel_Friends/Button_NewFriend");
  ada.Fill(safeArea + "Panel_FindFriend/Panel_Find/Image_InputFieldNameBack/InputField_Name", "Bob");
  ada.ClickWhenShown(safeArea + "Panel_FindFriend/" + firstRow);
  ada.ClickWhenShown(safeArea + "Panel_FindFriend/Button_NewFriend");

  bob.ClickWhenShown(menu + "Panel_NewFriend/Button_Yes");
  // Read before the panel is waited away, while its text can still be found.
  EXPECT_EQ(bob.Text(menu + "Panel_NewFriend/Text_Name"), "Ada");
  bob.UntilGone(menu + "Panel_NewFriend");

  const std::string chatButton = safeArea + "Panel_Friends/" + firstRow + "/Button_Message";
  const std::string input = safeArea + "Panel_Messages/Image_InputFieldMessageBack/InputField_Message";
  const std::string newestLine = safeArea + "Panel_Messages/ScrollRect_Messages/VerticalLayoutGroup_Messages/#0";
  ada.ClickWhenShown(chatButton);
  ada.Fill(input, "Shall we play?");
  // The mark for a new message has to appear while Bob's list is still closed.
  bob.Until(safeArea + "Button_Friends/Panel_NewMessage");
  OpenFriends(bob);
  bob.ClickWhenShown(chatButton);
  EXPECT_EQ(bob.Text(newestLine), "Ada: Shall we play?");
  bob.Fill(input, "Gladly");
  // Ada's panel is already open, so the answer must arrive there by itself, which takes some time.
  EXPECT_EQ(AwaitText(ada, newestLine, "Bob: Gladly"), "Bob: Gladly");
}

TEST(AccountJourney, ThePlayerIsNeverLeftBlockedWhileTheServerIsAway) {
  TestServer server(4);
  RemotePlayer ada(server);
  ada.SignUp("Ada");
  const std::string question = "Canvas/ConfirmPopup/Panel_Back/Panel/";
  // Enters a single-player match, leaves it at once and waits for the menu. It is used both to
  // show that this works without a server and to bring up the question on the way back.
  const auto visitAMatch = [&] {
    ada.Click(menu + "Toggle_SinglePlayer");
    ada.Step(1.5f);
    ada.Click(menu + "Button_Endurance");
    ada.ClickWhenShown("Canvas/ShopPopup/Button_Close");
    ada.ClickWhenShown("Canvas/GamePage/Button_Home");
    ada.ClickWhenShown("Canvas/SaveExitPopup/Background/ExitButton");
    ada.Until("Canvas/MenuPage");
  };

  server.Kill();
  visitAMatch();
  ada.Until(question + "Buttom_Yes");
  EXPECT_EQ(ada.Text(safeArea + "Text_Name"), "Ada");
  // With the server still away, a yes leads back to the same question. Only the no after it closes
  // the matter, and the popup for waiting must not stay behind.
  ada.ClickWhenShown(question + "Buttom_Yes");
  ada.ClickWhenShown(question + "Buttom_No");
  EXPECT_FALSE(ada.Shown("Canvas/WaitPopUp"));
  visitAMatch();

  ada.Until(question + "Buttom_Yes");
  // The server returns while the question is open, so this time the yes has to succeed and leave
  // no popup.
  server.Restart();
  ada.ClickWhenShown(question + "Buttom_Yes");
  ada.UntilIdle();
  EXPECT_FALSE(ada.Shown("Canvas/ConfirmPopup"));
  // This takes the backend and the real-time connection both.
  ada.Click(menu + "Button_RewardedAds");
  ada.ClickWhenShown(acceptReward);
  EXPECT_EQ(AwaitText(ada, crowns, "5"), "5");
}

class DailyJourney : public support::GameTest {
 protected:
  // The pauses let the interface settle before the click and react to it afterwards.
  void Tap(const std::string& path) {
    Until(path);
    Step(0.5f);
    Click(path);
    Step(1);
  }

  /// Earns the day's single-player bonus by pointer: a match without heroes is soon lost, and a lost match counts.
  void ClaimDailyBonus() {
    ChooseMode("Button_Endurance");
    const std::string shop = "Canvas/ShopPopup/";
    const std::string result = "Canvas/ResultPopup/Background/";
    Until(shop);
    // Ends with the result, after 60 rounds or at the first failure, so a match that is never lost
    // can't hang the test.
    for (int rounds = 0; !Shown(result) && rounds < 60 && !HasFailure(); ++rounds) {
      if (Shown(shop)) Click(shop + "Button_Close");
      Click("Canvas/GamePage/Image_Ready");
      // A round ends either in the shop, before the next one, or in the result.
      ASSERT_TRUE(RunUntil([&] { return Shown(shop) || Shown(result); }, 120));
      Step(0.5f);
    }
    Click(result + "OkButton");
    Tap(acceptReward);
    AwaitMenu();
  }

  std::string TimeToNextBonus() {
    Tap(safeArea + "Button_BattlePass");
    EXPECT_THAT(Lint(), testing::IsEmpty());
    // Taken before the panel closes. The text is empty when the bonus can be claimed, as the test
    // of the new day expects.
    std::string left = Text("Canvas/AchievmentsPopup/Panel_Achievements/Panel_Daily/Text_Timer");
    Tap("Canvas/AchievmentsPopup/Panel_Achievements/Button_Close");
    return left;
  }

  /// The built-in server's clock starts at the real time, so the days are skipped before the game asks for the date.
  void ComeBackAfter(std::chrono::days days) {
    Restart("Splash");
    Skip(TimeSpan(days).count());
    Until("Canvas/MenuPage");
    Step(2);
  }
};

TEST_F(DailyJourney, ANewDayBringsBackTheBonusTheCrownCapAndTheReminder) {
  StartAsPlayer("Ada");
  ClaimDailyBonus();
  EXPECT_EQ(Text(crowns), "3");
  // The count is stored with today's date: a return on the same day must keep the 12, and a return
  // on the next day must start from 0.
  MM::BackendManager().SetMaxDailyCrownsEarnedDate(MM::AchievementManager().CurrentDateTime());
  MM::BackendManager().SetMaxDailyCrownsEarnedCount(12);
  Step(1);
  const std::string dailyCrowns = menu + "CrownsPanel/Back/Text_CurencyMax";

  // Zero days is a plain restart, which shows that it is the date and not the restart that resets
  // things below.
  ComeBackAfter(std::chrono::days(0));
  EXPECT_EQ(Text(dailyCrowns), "Daily Crowns: 12/15");
  EXPECT_THAT(TimeToNextBonus(), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));

  ComeBackAfter(std::chrono::days(1));
  // The reminder comes with the new day and has to be dismissed before the menu can be used.
  Tap("Canvas/SocialReminderPopup/Panel_Back/Panel/Buttom_No");
  EXPECT_EQ(Text(dailyCrowns), "Daily Crowns: 0/15");
  EXPECT_EQ(TimeToNextBonus(), "");
  ClaimDailyBonus();
  // The second bonus adds another 3 to the 3 of the first day.
  EXPECT_EQ(Text(crowns), "6");
}

}  // namespace
}  // namespace game
