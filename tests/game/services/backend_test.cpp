/*
 * Checks how a player's data passes between text, the built-in server and the local mirror that
 * the game reads, and how accounts are found again. The first two tests only convert values and
 * need no running game. The others send requests that are answered some frames later, so each has
 * to let time pass, with Settle, Step or Await, before it reads a result. Cutting the link makes
 * requests fail without touching what the server holds.
 */
#include "engine/platform/preferences.h"
#include "game/core/i_data_manager.h"
#include "game/services/account_test.h"
#include "game/services/i_social_manager.h"

namespace game {
namespace {

using namespace std::chrono;
using enum UserDataType;
using enum UserStatisticType;

TEST(UserDataText, UnreadableValuesGiveTheDefault) {
  // The texts are empty, a word, a number with a letter after it, a fraction and a number too
  // large to hold. A readable beginning does not count: "7x" gives 0, not 7.
  for (const char* text : {"", "seven", "7x", "1.5", "99999999999999999999999"}) {
    const net::UserData data{{"READY_FOR_WAR", text}, {"WELL_READ", text}, {"DAILY_BONUS_DATE", text}};
    EXPECT_EQ(NumberOf(data, READY_FOR_WAR), 0) << text;
    EXPECT_FALSE(FlagOf(data, WELL_READ)) << text;
    EXPECT_TRUE(DateOf(data, DAILY_BONUS_DATE) == minimumDate) << text;
  }
  EXPECT_TRUE(FlagOf({{"WELL_READ", "tRUE"}}, WELL_READ));
}

TEST(UserDataText, ADateIsItsTicksSinceYearOne) {
  const DateTime date = local_days(year(1970) / 1 / 1) + 1s;
  const auto entry = UserDataEntry(DAILY_BONUS_DATE, date);
  // A tick is 100 nanoseconds. The start of 1970 lies 621355968000000000 ticks after the start of
  // year one, and the one second adds 10000000.
  EXPECT_EQ(entry.second, "621355968010000000");
  EXPECT_TRUE(DateOf({entry}, DAILY_BONUS_DATE) == date);
}

TEST_F(AccountTest, AWriteReachesTheMirrorOnlyOnceTheServerHasIt) {
  const auto write = [](int value) {
    Backend().SetCrowns(value);
    Backend().SetSoloRankedRating(value);
    Backend().SetMaxDailyCrownsEarnedCount(value);
  };
  const auto read = [] {
    return std::array{Backend().Crowns(), Backend().SoloRankedRating(), Backend().MaxDailyCrownsEarnedCount()};
  };

  write(13);
  // No frame has run since the write, so the mirror still shows a new account's values, among them
  // the rating of 1500.
  EXPECT_THAT(read(), testing::ElementsAre(0, 1500, 0));
  Settle();
  // A lower value has to replace the higher one in all three fields, the daily maximum included:
  // the server keeps the last value written, not the largest.
  write(4);
  Settle();
  EXPECT_THAT(read(), testing::Each(4));
  EXPECT_EQ(Text("Canvas/MenuPage/CrownsPanel/Text_CurencyLabel"), "4");
  EXPECT_EQ(Text("Canvas/MenuPage/CrownsPanel/Back/Text_CurencyMax"), "Daily Crowns: 4/15");

  Link().SetState(State::Cut);
  write(9);
  Settle();
  EXPECT_THAT(read(), testing::Each(4));
  Link().SetState(State::Working);
  // A negative balance is refused. The reload then fetches the server's own values, which also
  // proves that the 9 written over the cut link did not arrive later.
  Backend().SetCrowns(-1);
  EXPECT_EQ(Reload(), "ok");
  EXPECT_THAT(read(), testing::Each(4));
}

// Neither 900 nor -1 names a cosmetic, so both are read as 0, while the valid 2 in the same update
// is kept.
TEST_F(AccountTest, ACosmeticIndexThatNamesNothingIsZero) {
  Backend().UpdateUserData(
      {{"CURRENT_ICON_INDEX", "900"}, {"CURRENT_LAND_INDEX", "-1"}, {"CURRENT_WEATHER_INDEX", "2"}});
  Settle();
  EXPECT_EQ(Backend().CurrentIconIndex(), 0);
  EXPECT_EQ(Backend().CurrentLandIndex(), 0);
  EXPECT_EQ(Backend().CurrentWeatherIndex(), 2);
}

TEST_F(AccountTest, APurchaseIsAnsweredWhetherOrNotTheBalanceCoversIt) {
  const auto buy = [](auto ok, auto fail) {
    Backend().PurchaseItem("Icon_5", 50, VirtualCurrenciesType::CROWN, ok, fail);
  };
  // The new account has no crowns, so a price of 50 must come back through the failure callback
  // with its own text. With exactly 50 the same purchase succeeds and leaves 0, without a reload
  // in between.
  EXPECT_EQ(Await(buy), notEnoughCrowns);
  Backend().SetCrowns(50);
  Settle();
  EXPECT_EQ(Await(buy), "ok");
  EXPECT_EQ(Backend().Crowns(), 0);
}

TEST_F(AccountTest, AnIdThatTheServerDoesNotKnowIsKeptAsideAndTheGameBeginsAnew) {
  // An id that no account on this server has. The start that meets it tells the player and then
  // offers a new name or the way back for a returning player.
  const std::string unknown(32, 'a');
  MM::DataManager().Set(StorageDataField::CUSTOM_ID, unknown);
  Restart();
  Until("Canvas/MenuInfoPopup");
  Settle();
  Click("Canvas/MenuInfoPopup/Panel_Back/Panel/Buttom_Ok");
  EXPECT_TRUE(Shown("Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/Button_ReturningPlayer"));

  // The second start must not stumble over the same id again. It is no longer used to log in, but
  // is still kept in the preferences.
  Restart();
  Settle();
  EXPECT_FALSE(Shown("Canvas/MenuInfoPopup"));
  EXPECT_EQ(engine::Preferences::Current().Get<std::string>("UNKNOWN_CUSTOM_IDS"), unknown);
}

using FirstRun = support::GameTest;

TEST_F(FirstRun, ALoadThatCannotLogInSaysSoAndNothingIsWrittenBeforeIt) {
  Start("MainMenu");
  IBackendManager& backend = MM::BackendManager();
  std::string error;
  // Nobody is logged in yet, so only the failure callback may run, and it has to do so instead of
  // leaving the caller waiting.
  backend.GetAllInfo([] { FAIL(); }, [&](const std::string& text) { error = text; });
  EXPECT_TRUE(RunUntil([&] { return !error.empty(); }, 2));

  backend.RegisterWithCustomID({}, {});
  Step(1);
  // The account exists by now, but its data has not been loaded. Writes made in this state are
  // dropped, so the load that follows finds 0 for both.
  backend.SetCrowns(7);
  backend.SetReadyForWar(3);
  backend.GetAllInfo({}, {});
  Step(1);
  ASSERT_TRUE(backend.PlayerInfo());
  EXPECT_EQ(backend.Crowns() + backend.ReadyForWar(), 0);
}

TEST_F(AccountTest, TheSocialSignInEndsOnceForEachOpeningAndItsTokenRecoversTheAccount) {
  Subscriptions listening;
  std::vector<bool> outcomes;
  MM::SocialManager().EventLogIn.Subscribe(listening, [&](bool success) { outcomes.push_back(success); });
  const std::string dialog = "Canvas/SocialSignIn/";
  // Opens the dialog, fills in the same name and password each time and presses the given button,
  // so the two attempts differ only in signing in or signing up.
  const auto submit = [&](const char* button) {
    MM::SocialManager().LogIn();
    Click(dialog + "InputField_Name");
    Type("lovelace");
    Click(dialog + "InputField_Password");
    Type("analytical");
    Click(dialog + button);
    Settle();
  };

  submit("Button_SignIn");
  EXPECT_EQ(Text(dialog + "Text_Error"), "Wrong name or password");
  // A wrong password leaves the dialog open and reports nothing yet. Closing it ends this first
  // opening with false, and the sign-up ends the second with true, which makes exactly two
  // outcomes.
  Click(dialog + "Background/Button_Close");
  submit("Button_SignUp");
  EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
  EXPECT_FALSE(Shown("Canvas/SocialSignIn"));

  EXPECT_EQ(Await([](auto ok, auto fail) { Backend().LinkSocialAcc(ok, fail); }), "ok");
  std::string recovered;
  // The account was linked to the social sign-in just before, so logging in with that alone must
  // lead back to the same player's name.
  Backend().LoginWithSocialID([&](const std::string&, const std::string& name) { recovered = name; }, {});
  Settle();
  EXPECT_EQ(recovered, "Ada");
}

}  // namespace
}  // namespace game
