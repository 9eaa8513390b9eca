/*
 * Changes a player's heroes, gold, experience and health and checks what the match page, its
 * panels and its popups show for them. The fixture starts a match and closes the shop; the tests
 * then act through Own, Match, Page or clicks and read texts, sliders and boxes back by object
 * path. When a value is read matters, since some texts change at once while bars and banners need
 * frames or seconds to follow. Two tests do without the fixture and call the ranking of the damage
 * meter and the battery's colour directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/battery.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/synergy.h"
#include "game/core/utilites.h"
#include "game/screens/match/battle_meter.h"
#include "game/screens/match/result_popup.h"
#include "game/screens/match/status_panels.h"
#include "game/screens/match_screens_test.h"

namespace game {
namespace {

class GamePageScreen : public MatchScreensTest {
 protected:
  static inline const std::string side = page + "SafeArea_Panel/";
  static inline const std::string synergies = side +
                                              "Panel_Scroll/ScrollRect_LevelCharactersInfoPanel/Viewport/"
                                              "VerticalLayoutGroup_LevelCharactersInfoPanel/";

  void SetUp() override {
    // The match has to be running before its shop can be closed.
    MatchScreensTest::SetUp();
    CloseShop();
  }

  static UnitList Carriers(Race race) {
    // Works on a copy of the list, so the filter leaves the holder's own list whole. The order is
    // kept, and tests that take entries 0 and 1 need a race with at least two heroes.
    UnitList heroes = CharacterDataHolder::Get().heroesData;
    std::erase_if(heroes, [race](const UnitPtr& hero) { return !hero->Has(race); });
    return heroes;
  }

  /// A race's count and the step look that it shows, such as "2/4 step 1"; empty when it is not on the bar.
  static std::string OnBar(Race race) {
    for (const ObjectRef& panel : ObjectAt(synergies)->Children()) {
      // Panels that are switched off are passed over, so a leftover name on one of them does not
      // count as being on the bar.
      if (!panel->IsActive() || panel->Get<ui::Text>("Text_Name")->Value() != MakeSynergy(race)->Name()) continue;
      std::string state = panel->Get<ui::Text>("Text_Score")->Value();
      for (int step = 0; step < 4; ++step) {
        // Every lit step is added, not just the first. Two lit at once would read "step 0 step 1"
        // and fail the comparison, and none lit leaves the bare count, such as "2/1".
        if (panel->Get(fmt::format("Baffs/Image_Baff_{}", step))->IsActive()) state += fmt::format(" step {}", step);
      }
      return state;
    }
    return "";
  }

  static int Marks() { return ObjectAt(page + "Panel_Animation/Grid")->ChildCount(); }
};

TEST_F(GamePageScreen, TheSynergyBarCountsDifferentHeroesUpAndDown) {
  const UnitList orcs = Carriers(Race::ORC);
  const UnitPtr first = OnBoard(orcs[0]->id, {0, 0});
  // The same hero twice counts once, so two units on the board still read 1 of 2.
  const UnitPtr copy = OnBoard(orcs[0]->id, {1, 0});
  EXPECT_EQ(OnBar(Race::ORC), "1/2 step 0");
  EXPECT_EQ(Marks(), 0);
  const UnitPtr second = OnBoard(orcs[1]->id, {2, 0});
  // Two different orcs reach the first threshold, so the text already names the next one, 4, and
  // step 1 is lit in place of step 0.
  EXPECT_EQ(OnBar(Race::ORC), "2/4 step 1");
  EXPECT_GT(Marks(), 0);
  EXPECT_TRUE(Shown(synergies + "#0/Baffs/Image_Baff_1"));

  // The copy still stands for the hero that is sold, so the count stays at 2. It falls to 1 when
  // the copy goes too.
  Match().SellCharacter(first);
  EXPECT_EQ(OnBar(Race::ORC), "2/4 step 1");
  Match().SellCharacter(copy);
  EXPECT_EQ(OnBar(Race::ORC), "1/2 step 0");
  Match().SellCharacter(second);
  EXPECT_EQ(OnBar(Race::ORC), "");
  EXPECT_EQ(Marks(), 0);
}

TEST_F(GamePageScreen, TheDevilsPanelIsLitForOneDevilOnly) {
  const UnitList devils = Carriers(Race::DEVIL);
  OnBoard(devils[0]->id, {0, 0});
  EXPECT_EQ(OnBar(Race::DEVIL), "1/1 step 1");
  const UnitPtr second = OnBoard(devils[1]->id, {1, 0});
  // The count goes past its limit of 1 and no step is lit: this synergy needs exactly one devil,
  // and selling the second brings it back.
  EXPECT_EQ(OnBar(Race::DEVIL), "2/1");
  Match().SellCharacter(second);
  EXPECT_EQ(OnBar(Race::DEVIL), "1/1 step 1");

  // The mark is not shown on the grid while the team is being set up; the click on Ready brings it
  // out.
  EXPECT_FALSE(Shown(page + "Panel_Animation/Grid/#0"));
  Click(page + "Image_Ready");
  EXPECT_TRUE(Shown(page + "Panel_Animation/Grid/#0"));
}

TEST_F(GamePageScreen, ASynergyIsExplainedWhileItIsPressed) {
  OnBoard(guard, {0, 0});
  // The pointer stays down until Release, and the popup has to be read between the two calls.
  Press(synergies + "#0/Baffs/Image_AbilityIcons");
  EXPECT_EQ(Text("Canvas/InfoPopup/Panel_AbilityAndRaceAndClassInfo/Text_Name"), Text(synergies + "#0/Text_Name"));
  Release();
  EXPECT_FALSE(Shown("Canvas/InfoPopup"));
}

TEST(BattleMeter, RanksUnitsAndLetsAFormStandForItsHero) {
  // Joins the ranked rows into one text, so that a single comparison covers their order, names and
  // figures. The third value of an entry, where given, marks a summoned form.
  const auto rows = [](std::vector<PlayerDps> entries) {
    std::string text;
    for (const PlayerDps& row : RankForMeter(std::move(entries))) text += fmt::format("{} {}, ", row.name, row.dps);
    return text;
  };
  // The form Count 30 replaces the hero Count 5. No hero is called Wurm, so both Wurm rows stay,
  // and two heroes with the same name and figure keep a row each.
  EXPECT_EQ(
      rows({{"Count", 5}, {"Guard", 9}, {"Guard", 9}, {"Count", 30, true}, {"Wurm", 12, true}, {"Wurm", 2, true}}),
      "Count 30, Wurm 12, Guard 9, Guard 9, Wurm 2, ");
  // A form that has taken a hero's place counts as that hero, so the next summoned namesake takes it in turn.
  EXPECT_EQ(rows({{"Count", 5}, {"Count", 20, true}, {"Count", 30, true}}), "Count 20, ");
  // With two heroes of one name, 30 takes the place of 6, then 20 takes the place of that 30, and
  // the hero with 5 is left as it was.
  EXPECT_EQ(rows({{"Count", 5}, {"Count", 6}, {"Count", 20, true}, {"Count", 30, true}}), "Count 20, Count 5, ");
  // With no hero to stand for, the forms are only sorted, even where they share a name.
  EXPECT_EQ(rows({{"Wurm", 3, true}, {"Count", 30, true}, {"Wurm", 4, true}}), "Count 30, Wurm 4, Wurm 3, ");
}

TEST_F(GamePageScreen, TheMeterOpensWithTheBattleAndShowsTheChosenFigure) {
  const std::string meter = side + "Panel_DPSMeter/Panel_Back/";
  const std::string row = meter + "Scroll View/Viewport/Content/Panel_Cheracter0/Image_NameBack/";
  const UnitPtr hero = OnBoard(guard, {0, 0});
  StartFight();
  hero->Controller().SetDpsAndHeal(12.9f, 7);
  // The meter takes the new figures over in the next frame. The 12.9 is then cut to 12, not
  // rounded to 13. Switching to healing further down needs no frame.
  RunFrames(1);
  EXPECT_EQ(Text(row + "Text_Name"), "Honor Guard");
  EXPECT_EQ(Text(row + "Text_Dps"), "12");
  Click(meter + "Image_Back1/Button_HEAL");
  EXPECT_EQ(Text(row + "Text_Dps"), "7");
  Click(side + "Panel_Scroll/Button_Show");
  EXPECT_FALSE(Shown(meter));
}

TEST_F(GamePageScreen, TheExperienceBarFinishesALevelBeforeItShowsTheNext) {
  const std::string text = playerPanel + "Text_Exp";
  EXPECT_EQ(Text(text), "EXP 0/1");
  Own().gold = 4;
  Click(playerPanel + "Button_Buy");
  EXPECT_EQ(Text(text), "EXP 2/2");
  // Right after the purchase the text stands at a full 2/2, and the next level's 0/4 follows
  // within these 3.1 seconds. A test that reads it too early sees the old level.
  Step(3.1f);
  EXPECT_EQ(Text(text), "EXP 0/4");

  MM::PlayerManager().Player().AddExpPoint(1000);
  // Four gold paid for a purchase above, so the unchanged amount shows that the button refuses at
  // the top level, not that the gold was short.
  Own().gold = 4;
  Click(playerPanel + "Button_Buy");
  EXPECT_EQ(Text(text), "FULL");
  EXPECT_EQ(Own().gold, 4);
}

/// From 1 of 2, four points more: the new level's numbers at once, and the bar climbs from the 1 where it stood, now
/// over 4, to the 3 carried over, without running on to the end of the old level first.
TEST_F(GamePageScreen, ALevelUpThatCarriesExperienceOverFillsTheBarFromWhereItStood) {
  const auto bar = ObjectAt(playerPanel + "Slider_Exp")->Get<ui::Slider>();
  Own().playerLvl = 2;
  Own().exp = 1;
  // The fields were written directly, so the page has to be told to redraw. The five seconds let
  // the bar come to rest at 1 before the purchase moves it.
  Page().SetExp();
  Step(5);
  ASSERT_EQ(bar->Value(), 1);
  Own().gold = 4;
  Click(playerPanel + "Button_Buy");
  ASSERT_EQ(Own().playerLvl, 3);

  // Shares are compared, not values, because the maximum changes from 2 to 4 with the level. The
  // first one is taken before any frame has run: 1/4 = 0.25.
  std::vector<float> shares{bar->Value() / bar->MaxValue()};
  // A set keeps each different text once, so a single element at the end proves that no other text
  // appeared in any frame.
  std::set<std::string> texts{Text(playerPanel + "Text_Exp")};
  for (int frame = 0; frame < 6 * 60; ++frame) {
    RunFrames(1);
    shares.push_back(bar->Value() / bar->MaxValue());
    texts.insert(Text(playerPanel + "Text_Exp"));
  }
  EXPECT_THAT(texts, testing::ElementsAre("EXP 3/4"));
  EXPECT_FLOAT_EQ(shares.front(), 0.25f);
  EXPECT_TRUE(std::ranges::is_sorted(shares)) << "It never empties";
  EXPECT_FLOAT_EQ(shares.back(), 0.75f);
}

TEST_F(GamePageScreen, ALostRoundShowsItsCostAndTheTrailFollowsTheHealth) {
  const auto trail = ObjectAt(playerPanel + "Slider_Hp/Slider_Yellow")->Get<ui::Slider>();
  OnBoard(guard, {0, 0});
  Decide(RoundResult::LOSE);
  EXPECT_TRUE(Shown(page + "MessagePanel/WinLoseDrawMessage/LoseImage"));
  EXPECT_EQ(Text(playerPanel + "Text_Hp"), "HP 94/100");
  // At this point the text already says 94 while the trail still stands at 100. After 1.6 seconds
  // more the trail has caught up, and the message has made way for the gold.
  Step(1.7f);
  EXPECT_EQ(Text(side + "Panel_DamageRecieve/Text_Value"), "6");
  EXPECT_EQ(trail->Value(), 100);
  Step(1.6f);
  EXPECT_EQ(trail->Value(), 94);
  EXPECT_FALSE(Shown(page + "MessagePanel/WinLoseDrawMessage"));
  EXPECT_TRUE(Shown(side + "Panel_GoldReceive"));
}

TEST_F(GamePageScreen, SquarerScreensMoveTheSideInAndOnlyADeviceWithABatteryShowsIt) {
  const auto sides = [] {
    std::array<float, 2> x{};
    for (int i = 0; const std::string path : {"Panel_Scroll", "Panel_DPSMeter"}) {
      x[i++] = ObjectAt(side + path)->Get<ui::Rect>()->AnchoredPosition().x;
    }
    return x;
  };
  // Compared with what the machine itself reports, so the test holds with a battery and without
  // one.
  EXPECT_EQ(Shown(page + "BatteryPanel"), engine::ReadBattery().has_value());
  const std::array<float, 2> wide = sides();
  // 16:10 is not below the ratio of 1.5.
  for (const auto& [size, shift] : {std::pair{glm::ivec2{1680, 1050}, 0}, {{1024, 768}, -50}, {{2560, 1080}, 0}}) {
    options.size = size;
    Restart("Gameplay");
    EXPECT_THAT(sides(), testing::ElementsAre(wide[0] + shift, wide[1] + shift)) << size.x << 'x' << size.y;
  }
}

TEST(BatteryPanel, IsYellowBetweenThreeAndSixTenthsBothIncluded) {
  constexpr Color green{0, 1, 0}, yellow{1, 235 / 255.0f, 4 / 255.0f}, red{1, 0, 0};
  // 0.6 and 0.3 are the limits themselves, and 0.61 and 0.29 lie one hundredth outside them.
  for (const auto& [level, color] : {std::pair{0.61f, green}, {0.6f, yellow}, {0.3f, yellow}, {0.29f, red}}) {
    EXPECT_EQ(BatteryColor(level), color) << level;
  }
}

/// With a full hand of ten places, the hero panel and the gold just received; then the level-up banner.
TEST_F(GamePageScreen, TheShopsPiecesStayApartOnEveryScreen) {
  const std::vector<std::string> pieces{side + "Panel_TopCenter",
                                        page + "Button_Home",
                                        page + "Button_Info",
                                        side + "Panel_Scroll",
                                        playerPanel,
                                        page + "Panel_Characters/HandHolder",
                                        page + "Panel_HeroCount",
                                        page + "Button_Shop",
                                        page + "Image_Ready",
                                        heroPanel,
                                        side + "Panel_GoldReceive"};
  for (const glm::ivec2 size : {glm::ivec2{1280, 720}, {1024, 768}, {1680, 720}}) {
    options.size = size;
    Restart("Gameplay");
    CloseShop();
    // Round 24 is the first that opens all ten places. The restart has reset the match, so this
    // whole set-up is repeated for each size.
    Own().currentLvl = 24;
    Page().UpdatePlayerHand(24);
    FillHand();
    Page().OpenCharacterInfoHandler(OnBoard(guard, {0, 0}));
    // Switched on by hand, since no round has been fought that would show it.
    ObjectAt(side + "Panel_GoldReceive")->SetActive(true);
    RunFrames(2);
    // The inner loop starts one past the outer, so each of the 55 pairs of the 11 pieces is
    // checked once and no piece is compared with itself.
    for (auto one = pieces.begin(); one != pieces.end(); ++one) {
      const ui::Box box = ObjectAt(*one)->Get<ui::Rect>()->CanvasBox();
      for (auto other = one + 1; other != pieces.end(); ++other) {
        EXPECT_TRUE(box.Intersect(ObjectAt(*other)->Get<ui::Rect>()->CanvasBox()).IsEmpty())
            << *one << " meets " << *other << " at " << size.x << 'x' << size.y;
      }
    }
    Own().gold = 4;
    Click(playerPanel + "Button_Buy");
    Step(0.6f);  // It has grown to its full size.
    ASSERT_TRUE(Shown(playerPanel + "Image_LvlUp/Text"));
    const ui::Box banner = ObjectAt(playerPanel + "Image_LvlUp/Text")->Get<ui::Rect>()->CanvasBox();
    for (const std::string column : {"Panel_Scroll", "Panel_DPSMeter"}) {
      const ui::Box box = ObjectAt(side + column)->Get<ui::Rect>()->CanvasBox();
      EXPECT_TRUE(banner.Intersect(box).IsEmpty()) << column << " at " << size.x << 'x' << size.y;
    }
  }
}

TEST_F(GamePageScreen, TheHeroPanelOpensOnTheHealthAsItStandsAndFollowsItInWholeNumbers) {
  const UnitPtr hero = OnBoard(guard, {0, 0});
  hero->SetCurrentHealth(412.5f);
  Page().OpenCharacterInfoHandler(hero);
  const std::string health = fmt::format("/{}", hero->maxHealth);
  // Opening writes the health as it stands, with its half. The first frame after that writes it
  // again as a whole number, cut down to 412.
  EXPECT_EQ(Text(heroPanel + "Text_Hp"), "412.5" + health);
  RunFrames(1);
  EXPECT_EQ(Text(heroPanel + "Text_Hp"), "412" + health);
}

TEST_F(GamePageScreen, TheHeroPanelClosesAsSoonAsItsBackIsPressed) {
  Page().OpenCharacterInfoHandler(OnBoard(guard, {0, 0}));
  Press(heroPanel + "Back");
  EXPECT_FALSE(Shown(heroPanel)) << "before the pointer is let go";
  Release();
}

TEST_F(GamePageScreen, TheIncomeShowsWhileTheGoldIsHeld) {
  Press(gold + "/TapImage");
  EXPECT_THAT(Text(page + "Panel_Income/Panel_Coins/Panel_Coin0/Text_Price"), testing::StartsWith("+"));
  Release();
  EXPECT_FALSE(Shown(page + "Panel_Income"));
}

TEST_F(GamePageScreen, TheCatalogueListsEveryFiltersHeroesLegiblyAndCheapestFirst) {
  const std::string catalogue = "Canvas/CharactersPopup/";
  const std::string cards = catalogue + "Panel_CharactersCard/#0/#0/";
  Click(page + "Button_Info");
  Step(0.3f);
  EXPECT_EQ(Text(catalogue + "Panel_Synergy/Text_Name"), MakeSynergy(Race::ORC)->Name());
  for (const std::string& list : {catalogue + "Panel_Race/#0/#0", catalogue + "ScrollRect_ClassPanel/#0"}) {
    for (const ObjectRef& button : ObjectAt(list)->Children()) {
      Click(button->Path());
      std::string prices;
      // Reads the cards up to the first one that is not shown and strings their prices together,
      // so 1, 1 and 3 become "113". Comparing the characters checks the order only as long as
      // every price has one digit. An empty text means that the filter found no hero, and fails
      // too.
      for (int i = 0; Shown(fmt::format("{}#{}", cards, i)); ++i)
        prices += Text(fmt::format("{}#{}/Text_Price", cards, i));
      EXPECT_TRUE(!prices.empty() && std::ranges::is_sorted(prices)) << button->Name() << ' ' << prices;
      EXPECT_THAT(Lint(), testing::IsEmpty());
    }
  }
}

TEST_F(GamePageScreen, TheResultFitsALongMatchAndGivesTheInputBackAfterSharing) {
  using namespace std::chrono_literals;
  const std::string result = "Canvas/ResultPopup/Background/";
  // A long time and large counts are used on purpose to fill the texts; Lint then has to find
  // nothing to report. The space at the end belongs to the formatted time.
  const std::string time = Utilites::GetTimersFormat(1h + 48min + 48s, 70, "FFFFFF", "FFFFFF", true, false);
  GetUIClass<ResultPopup>()->SetResult(RoundResult::WIN, time, 100, 88, 12, 40, {NewHero(guard, 2)});
  MM::UIManager().ShowPopup(ResultPopup::key);
  Step(0.3f);
  EXPECT_EQ(Text(result + "Text_Time"), "1 h 48 m 48 s ");
  EXPECT_THAT(Lint(), testing::IsEmpty());

  Click(result + "Button_Share");
  Step(0.2f);
  Click("Canvas/ShareNotice/Background/Button_Ok");
  // This click gets through only if closing the notice has given the input back to the popup;
  // otherwise the menu never comes up.
  Click(result + "OkButton");
  Until("Canvas/MenuPage");
}

}  // namespace
}  // namespace game
