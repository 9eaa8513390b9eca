/*
 * Checks the menu by the clicks a player makes: entering a name, choosing a mode, shopping, taking
 * rewards and searching for a match. Two plain tests call free functions directly; the others run
 * in a game fixture, where the link to the server can be cut and restored and where a test steps
 * time forward. The Menu fixture signs a player in before its tests, and helpers set the crowns or
 * open a shop tab. A test acts, steps or waits until something shows, and then reads the screen or
 * a manager, so the order of clicks and waits matters throughout.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/document.h"
#include "engine/scene/scene_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "game/core/i_data_manager.h"
#include "game/core/i_sound_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/screens/menu/choose_name_popup.h"
#include "game/screens/menu/lobby_wait_popup.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"
#include "net/backend_types.h"
#include "net/faulty_link.h"
#include "support/game_test.h"

namespace game {
namespace {

using LinkState = net::FaultyLink::State;

// The prefixes end in a slash so that a child's path can be appended as it is.
const std::string menu = "Canvas/MenuPage/";
const std::string shop = "Canvas/ProductShopPopup/Panel_Back/";
const std::string grid = shop + "ScrollRect_Products/GridLayoutGroup_Products/";
const std::string noCrowns = shop + "NoMoneyPanel/Text_Message_Price";
const std::string yes = "Canvas/ConfirmPopup/Panel_Back/Panel/Buttom_Yes";
const std::string claim = "Canvas/YouBoughtPopup/Panel_Back/Panel_Achieve/";

// The order of the checks shows in the cases. The two letters of "Üö" take four bytes in UTF-8 and
// are still too short, so bytes are not what is counted. Lengths of 3 and 20 are the inclusive
// bounds. Twenty nines do not fit a 64-bit integer, yet must be recognised as a number like "-42"
// and "+42", while " 123" is refused for its space.
TEST(PlayerName, IsRefusedWithTheFirstReasonThatApplies) {
  const std::pair<std::string, std::string> cases[] = {
      {"ab", "Name too short"},
      {"Üö", "Name too short"},
      {"abc", ""},
      {std::string(20, 'a'), ""},
      {std::string(21, 'a'), "Name too long"},
      {" 123", "Name contains invalid characters"},
      {"12345", "Use latin characters"},
      {std::string(20, '9'), "Use latin characters"},
      {"-42", "Use latin characters"},
      {"+42", "Use latin characters"},
      {"Player_1", "Name contains invalid characters"},
      {"Ülo", "Name contains invalid characters"},
  };
  for (const auto& [name, reason] : cases) EXPECT_EQ(NameError(name), reason) << name;
}

// A rating of 0 closes the button, but a missing rating does not, even when games have been
// counted. Absent and zero must therefore stay distinct when the statistics are read.
TEST(LeaderboardButton, IsKeptOffOnlyByATopListEntryRatedZero) {
  const std::pair<net::Statistics, bool> cases[] = {
      {{{"SOLO_RANKED_RATING", 0}, {"SOLO_RANKED_GAMES_COUNT", 2}}, true},
      {{{"SOLO_RANKED_RATING", 1500}}, false},
      {{{"SOLO_RANKED_GAMES_COUNT", 2}}, false},
  };
  for (const auto& [statistics, closes] : cases) {
    EXPECT_EQ(KeepsLeaderboardClosed({.statistics = statistics}), closes) << testing::PrintToString(statistics);
  }
}

using NamePopup = support::GameTest;

TEST_F(NamePopup, ShowsAFailureAndTakesTheNameOnceTheServerIsBack) {
  Start("MainMenu");
  Link().SetState(LinkState::Cut);
  EnterName("Ingrid");
  // Only the ending is checked, so the failure may be worded in any way that does not trail off in
  // dots.
  EXPECT_THAT(Text("Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/Text_Error"),
              testing::Not(testing::EndsWith("...")));
  EXPECT_FALSE(Shown("Canvas/ChooseNamePopup/Panel_ChooseIcon"));
  Link().SetState(LinkState::Working);
  // The same name is entered again: the failed attempt must neither reserve it nor leave the form
  // locked.
  EnterName("Ingrid");
  EXPECT_TRUE(Shown("Canvas/ChooseNamePopup/Panel_ChooseIcon"));
}

TEST_F(NamePopup, DoesNotScoldAReturningPlayerForTheEmptyField) {
  const std::string form = "Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/";
  Start("MainMenu");
  Click(form + "Button_ReturningPlayer");
  EXPECT_FALSE(Shown(form + "Text_Error"));
}

// The second name's reload ends when the tutorial's offer hides the menu; the day's reminder opens over the offer.
TEST_F(NamePopup, AfterATakenNameTheReminderComesOverTheTutorialOffer) {
  const std::string form = "Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/";
  const std::string no = "Canvas/SocialReminderPopup/Panel_Back/Panel/Buttom_No";
  StartAsPlayer("Ingrid");
  // With the stored name and id gone, the restarted game asks for a name as for a new player,
  // while the server still holds the first account. That is why "Ingrid" is then taken.
  for (const auto field : {StorageDataField::NAME, StorageDataField::CUSTOM_ID}) MM::DataManager().Set(field, "");
  Restart();
  EnterName("Ingrid");
  EXPECT_EQ(Text(form + "Text_Error"), "That name is taken");
  EnterName("Astrid");
  ASSERT_TRUE(Shown("Canvas/TutorialPage/Panel_StartTuttorial"));
  EXPECT_FALSE(Shown("Canvas/MenuPage"));
  ASSERT_TRUE(Shown("Canvas/SocialReminderPopup"));
  // Being shown is not enough, since the offer is open as well: the hit test proves that the
  // reminder lies on top. The hit may be a child of the button, such as its label, hence the
  // prefix match.
  EXPECT_THAT(ui::EventSystem::Current().HitAt(PointOf(no))->Path(), testing::StartsWith(no));
  Click(no);
  EXPECT_FALSE(Shown("Canvas/SocialReminderPopup"));
  EXPECT_TRUE(Shown("Canvas/TutorialPage/Panel_StartTuttorial"));
}

// Signs a player in before each test, so that a test can click on the menu page at once.
class Menu : public support::GameTest {
 protected:
  void SetUp() override { StartAsPlayer(); }

  static bool IsUsable(const std::string& path) { return ObjectAt(path)->Get<ui::Button>()->IsInteractable(); }
  static int Crowns() { return MM::BackendManager().Crowns(); }

  // Sets the balance to this number rather than adding to it, then steps so that the change can
  // take effect before the next click.
  void GiveCrowns(int crowns) {
    MM::BackendManager().SetCrowns(crowns);
    Step(0.2f);
  }

  // Has to start from the menu page with the shop closed, because it clicks the menu's own button
  // first. The tab completes the toggle's name: "Icons" selects Toggle_Icons.
  void OpenShop(const std::string& tab) {
    Click(menu + "SafeArea_Panel/Button_Shop");
    Click(shop + "VerticalLayoutGroup_ProductCategories/Toggle_" + tab);
  }
};

TEST_F(Menu, AFailedReloadFreesThePlayerAndCanBeTriedAgain) {
  Link().SetState(LinkState::Cut);
  // Showing the page again makes it reload, this time over the cut link.
  MM::UIManager().ShowPage(UIElementEnum::PAGE_MENU);
  Until(yes, 5);
  // A wait popup left open would keep the player from answering the question. The leaderboard
  // stays shut because the reload has not succeeded.
  EXPECT_FALSE(Shown("Canvas/WaitPopUp"));
  EXPECT_FALSE(IsUsable(menu + "Button_Leaderboard"));

  Link().SetState(LinkState::Working);
  // Yes repeats the reload, so the link has to work again before the click.
  Click(yes);
  AwaitMenu();
  EXPECT_FALSE(Shown(yes));
  EXPECT_TRUE(IsUsable(menu + "Button_Leaderboard"));
}

TEST_F(Menu, AFailedConnectToTheRoomsFreesThePlayerToo) {
  Restart();
  Link().SetDelay(net::Millis(100));  // Or the rooms answer before the link can be cut.
  // The leaderboard button opens when the account has loaded, while the wait popup still stands
  // for the rooms. Cutting the link in this gap makes the second connection fail and not the
  // first.
  ASSERT_TRUE(RunUntil([] { return IsUsable(menu + "Button_Leaderboard"); }));
  ASSERT_TRUE(Shown("Canvas/WaitPopUp"));
  Link().SetState(LinkState::Cut);
  Until(yes, 20);
  EXPECT_FALSE(Shown("Canvas/WaitPopUp"));
}

TEST_F(Menu, NoMatchIsSoughtUntilTheAccountHasBeenLoaded) {
  Restart();
  Link().SetState(LinkState::Cut);
  Until(yes, 5);
  Click("Canvas/ConfirmPopup/Panel_Back/Panel/Buttom_No");
  Link().SetState(LinkState::Working);
  // No account is loaded at this point, so the first choice must not open a search. By the second
  // choice the account is there and the same button does.
  ChooseMode("Button_SoloRanked");
  EXPECT_FALSE(Shown("Canvas/LobbyWaitPopup"));
  ChooseMode("Button_SoloRanked");
  EXPECT_TRUE(Shown("Canvas/LobbyWaitPopup"));
}

TEST_F(Menu, ContinuingASavedGameKeepsTheCosmeticsChosenElsewhereSince) {
  ChooseMode("Button_Endurance");
  Until("Canvas/ShopPopup");
  ASSERT_TRUE(MM::PlayerManager().SaveGame());
  // Changed after the save, as another device might do it. Continuing must not bring back the icon
  // that was current when the game was saved.
  MM::BackendManager().SetCurrentIconIndex(2);
  Restart();
  ChooseMode("Button_Continue");
  Until("Canvas/ShopPopup");
  EXPECT_EQ(MM::BackendManager().CurrentIconIndex(), 2);
}

TEST_F(Menu, OneGroupOfModesIsOpenAtATime) {
  Click(menu + "Toggle_SinglePlayer");
  Step(1);
  Click(menu + "Toggle_Multiplayer");
  Step(1);
  EXPECT_FALSE(Shown(menu + "Button_Endurance"));
  // The group is open here, so these two clicks close and reopen it with no step between them. It
  // must end up open.
  Click(menu + "Toggle_Multiplayer");
  Click(menu + "Toggle_Multiplayer");
  Step(1);
  EXPECT_TRUE(Shown(menu + "Button_SoloRanked"));
  // A click on a bare point of the screen, not on a toggle, closes the open group too.
  Click("@960,600");
  Step(1);
  EXPECT_FALSE(Shown(menu + "Button_SoloRanked"));
}

TEST_F(Menu, TheSandboxNeedsVipAndHoldsUntilTheTutorialIsChosen) {
  const std::string sandbox = menu + "Button_SandboxMode";
  const std::string cheats = "Canvas/GamePage/CheatPanel";
  // Plays from the menu into a match and back, checking on the way whether the cheat panel shows.
  // The shop has to be closed before the home button can be clicked.
  const auto matchAndBack = [&](bool withCheats) {
    ChooseMode("Button_Endurance");
    Until("Canvas/GamePage");
    EXPECT_EQ(Shown(cheats), withCheats);
    Click("Canvas/ShopPopup/Button_Close");
    Click("Canvas/GamePage/Button_Home");
    Click("Canvas/SaveExitPopup/Background/ExitButton");
    AwaitMenu();
  };
  Click(menu + "VipPanel/BuyVipStatusButton");
  Click("Canvas/BuyVipStatusPopup/Panel_Back/Buttom_Buy");
  EXPECT_FALSE(IsUsable(sandbox));  // Until the menu is built anew.
  // Besides showing that VIP alone brings no cheats, this trip has the menu built anew, which
  // makes the sandbox button usable.
  matchAndBack(false);

  EXPECT_TRUE(IsUsable(sandbox));
  Click(sandbox);
  matchAndBack(true);
  // The second match shows that the sandbox is not used up by the first.
  matchAndBack(true);
  // Opening the chooser is enough to end the sandbox, even when it is closed without picking a
  // tutorial.
  Click(menu + "Button_Tutorial");
  Click("Canvas/SelectTutorialPopup/Background/Button_Close");
  matchAndBack(false);
}

TEST_F(Menu, TheChoosersTutorialStartsTheScriptToItsOwnMusic) {
  Click(menu + "Button_Tutorial");
  Click("Canvas/SelectTutorialPopup/Background/Button_BasicTutorial");
  Until("Canvas/TutorialPage/Panel_Shop0");
  EXPECT_TRUE(MM::SoundManager().CheckIsMusicPlaying(MusicCode::HalloEffect));
}

TEST_F(Menu, EveryPopupOpensLegiblyAndCloses) {
  // The shop and the journal open the same popup, so both are closed by the same button.
  const std::pair<std::string, std::string> cases[] = {
      {"Button_Tutorial", "SelectTutorialPopup/Background/Button_Close"},
      {"SafeArea_Panel/Button_Shop", "ProductShopPopup/Button_Close"},
      {"SafeArea_Panel/Button_Journal", "ProductShopPopup/Button_Close"},
      {"SafeArea_Panel/Button_Settings", "SettingsPopup/Background/Button_Back"},
      {"VipPanel/BuyVipStatusButton", "BuyVipStatusPopup/Button_Close"},
  };
  for (const auto& [button, close] : cases) {
    Click(menu + button);
    EXPECT_THAT(Lint(), testing::IsEmpty()) << button;
    Click("Canvas/" + close);
    EXPECT_FALSE(Shown("Canvas/" + close));
  }
}

TEST_F(Menu, ASwitchIsOnOnlyAtFullVolume) {
  const std::string music = "Canvas/SettingsPopup/Background/Panel_Sounds/Button_Music";
  // Half volume counts as off, so the first click raises it to 1 and does not mute it; the second
  // takes it from 1 to 0.
  MM::SoundManager().VolumeMusic(0.5f);
  Click(menu + "SafeArea_Panel/Button_Settings");
  EXPECT_EQ(Text(music + "/Text_Label"), "Off");
  for (const auto& [label, volume] : {std::pair{"On", 1}, {"Off", 0}}) {
    Click(music);
    EXPECT_EQ(Text(music + "/Text_Label"), label);
    EXPECT_EQ(MM::SoundManager().GetVolume(true), volume);
  }
}

TEST_F(Menu, TheSearchShowsTheRatingOnlyWhenRankedAndCanBeCalledOff) {
  const std::string lobby = "Canvas/LobbyWaitPopup/Background/";
  ChooseMode("Button_SoloRanked");
  EXPECT_EQ(Text(lobby + "Text_CurrentRating"), "N/A");
  // 75.9 seconds are 1 minute and 15.9 seconds; the fraction is dropped, not rounded, which gives
  // 01:15.
  GetUIClass<LobbyWaitPopup>()->SetTime(75.9f);
  GetUIClass<LobbyWaitPopup>()->Update();
  EXPECT_EQ(Text(lobby + "Text_TimeCount"), "01:15");
  Click(lobby + "Button_Back");
  ChooseMode("Button_SoloUnranked");
  EXPECT_FALSE(Shown(lobby + "Text_CurrentRating"));
  Click(lobby + "Button_Back");
  // Longer than the ten seconds after which this search would have been filled with bots, so a
  // search that was not really called off would have left the menu by now.
  Step(15);
  EXPECT_TRUE(Shown(menu));
}

TEST_F(Menu, ReadingAllSevenTipsEarnsTheirAchievement) {
  Click(menu + "Button_Tutorial");
  Click("Canvas/SelectTutorialPopup/Background/Button_AdvancedTipsSection");
  // Section 3 is opened twice and must count once. If clicks were counted instead of sections, the
  // seventh click, on 5, would bring up the reward, and the check before the click on 4 would
  // fail.
  for (const int section : {3, 3, 0, 1, 2, 6, 5, 4}) {
    EXPECT_FALSE(Shown(claim));
    Click(fmt::format("Canvas/AdvancedTipsSectionPopup/Panel_Back/VerticalLayoutGroup_Tips/#{}", section));
    EXPECT_THAT(Lint(), testing::IsEmpty()) << section;
  }
  AcceptReward();
  EXPECT_TRUE(MM::AchievementManager().CheckWillRead());
}

TEST_F(Menu, RewardsAreOfferedOneAfterTheOtherTheDailyBonusFirst) {
  // The achievement is earned first, yet the daily bonus must be offered first. The crowns below
  // are running totals: 3 after the bonus, then 10 more for the achievement.
  MM::AchievementManager().GetAchieve(AchieveName::A_FRESH_START);
  MM::AchievementManager().GetDaily(DailyName::SINGLE_PLAYER_DAILY_WIN);
  for (const auto& [title, crowns] : {std::pair{"Daily Bonus Completed", 3}, {"Achievement Completed", 13}}) {
    Until(claim, 1.1f);
    EXPECT_EQ(Text(claim + "Text_NameComplete"), title);
    AcceptReward();
    EXPECT_EQ(Crowns(), crowns);
  }
}

TEST_F(Menu, APurchaseThatIsNotCoveredOrFailsLeavesTheShopUsable) {
  GiveCrowns(400);
  // One crown more than the player has, so that the purchase fails on the price while the link
  // still works.
  MM::PlayerManager().Shop().Items(ShopItems::FIELDS)[1].price = 401;
  OpenShop("Stages");
  Click(grid + "Product1/Buttom_Buy");
  Click(yes);
  Until(noCrowns, 1);

  Link().SetState(LinkState::Cut);
  Click(grid + "Product2/Buttom_Buy");
  Click(yes);
  AwaitAnswers();
  // Each failure must give its button back, whether the crowns or the server were the reason, and
  // neither may touch the balance.
  for (const char* cell : {"Product1", "Product2"}) EXPECT_TRUE(IsUsable(grid + cell + "/Buttom_Buy")) << cell;
  EXPECT_EQ(Crowns(), 400);
}

TEST_F(Menu, TheRouletteSellsEachIconOnceAndThenNothing) {
  OpenShop("Icons");
  Click(shop + "ButtonRoulette");
  EXPECT_TRUE(Shown(noCrowns));
  Click("Canvas/ProductShopPopup/Button_Close");
  Click(menu + "SafeArea_Panel/Button_Journal");
  // The journal is the same popup as the shop, so the message about missing crowns must not linger
  // from the last opening.
  EXPECT_FALSE(Shown(noCrowns));
  Click("Canvas/ProductShopPopup/Button_Close");
  OpenShop("Icons");
  GiveCrowns(500);
  // Nine icons are for sale. The grid is checked before each spin: with 5 left it has two columns,
  // with 4 left only one.
  for (int left = 9; left > 0; --left) {
    EXPECT_EQ(ObjectAt(grid)->Get<ui::Grid>()->Columns(), left > 4 ? 2 : 1);
    Click(shop + "ButtonRoulette");
    Until("Canvas/YouBoughtPopup/Panel_Back/Panel_Product", 1);
    // A click in the corner of the screen dismisses the purchase, which would otherwise cover the
    // roulette.
    Click("@30,30");
  }
  Click(shop + "ButtonRoulette");
  Step(0.5f);
  EXPECT_TRUE(Shown(shop + "Text_Empty"));
  // The nine spins took 450 of the 500 crowns; the tenth click found nothing to sell and must cost
  // nothing.
  EXPECT_EQ(Crowns(), 50);
}

TEST_F(Menu, VipOpensTheDamageEffectsAndRaisesTheDailyCap) {
  // The first number is held to the cap: 20 earned crowns read 15/15 without VIP and 20/50 with
  // it.
  EXPECT_EQ(MenuPage::GetMax(20), "Daily Crowns: 15/15");
  OpenShop("DamageEffects");
  EXPECT_FALSE(Shown(shop + "ButtonRoulette"));
  Click(shop + "ScrollRect_Products/DamageEffectPanel/BuyButton");
  Click("Canvas/BuyVipStatusPopup/Panel_Back/Buttom_Buy");
  OpenShop("DamageEffects");
  EXPECT_TRUE(Shown(shop + "ButtonRoulette"));
  EXPECT_EQ(MenuPage::GetMax(20), "Daily Crowns: 20/50");
}

TEST_F(Menu, EveryCosmeticHasAPictureAndACell) {
  for (const ShopItems kind : cosmeticKinds) {
    // The grid's children are counted as they stand, so a kind that grows beyond them needs more
    // cells in the scene.
    EXPECT_LE(CosmeticCount(kind), ObjectAt(grid)->ChildCount());
    for (int id = 0; id < CosmeticCount(kind); ++id) {
      EXPECT_TRUE(ui::Sprite::Find(CosmeticSprite(kind, id))) << CosmeticSprite(kind, id);
    }
  }
}

TEST_F(Menu, AShineSlidesAcrossAndUnfoldsItsTextInTheMiddle) {
  // The stripe names its text by a path relative to itself, so the two must stay siblings.
  const ObjectRef banner = engine::SceneBuilder::Build(engine::ParseDocument(R"(<rect name="Banner"><rect name="Text"/>
                                 <rect name="Stripe" size="100"><blicker wait="4" text="../Text"/></rect></rect>)"),
                                                       *ObjectAt("Canvas"));
  const auto x = [&] { return banner->Get("Stripe")->LocalPosition().x; };
  const auto height = [&] { return banner->Get("Text")->LocalScale().y; };
  EXPECT_EQ(x(), 400);
  // In 0.6 s the stripe moves 300 units, from 400 to 100, with the text still folded flat; 0.2 s
  // later the text has begun to open.
  Step(0.6f);
  EXPECT_NEAR(x(), 100, 0.1f);
  EXPECT_EQ(height(), 0);
  Step(0.2f);
  EXPECT_GT(height(), 0);
  // The pass ends with the stripe back at its starting point of 400.
  EXPECT_TRUE(RunUntil([&] { return x() == 400; }, 0.3f));
}

}  // namespace
}  // namespace game
