// The single-player match, played by pointer alone.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/battle/character_data.h"
#include "game/battle/gamefield.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/services/i_backend_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

const std::string page = "Canvas/GamePage/";
const std::string shop = "Canvas/ShopPopup/";
const std::string result = "Canvas/ResultPopup/Background/";
const std::string topBar = page + "SafeArea_Panel/Panel_TopCenter/";
const std::string playerInfo = page + "SafeArea_Panel/Panel_PlayerInfo/";

std::string Offer(int place) { return fmt::format("{}HorizontalLayoutGroup_CharactersCard/#{}/", shop, place); }
std::string Card(int place) { return fmt::format("{}Panel_Characters/HandHolder/#{}/Image_Character", page, place); }

class SoloMatch : public support::GameTest {
 protected:
  void SetUp() override {
    StartAsPlayer("Ingrid");
    ChooseMode("Button_Endurance");
    Until(shop);
  }

  /// Closes the shop, fights, and waits for the next shop or the match's end.
  void Fight() {
    if (Shown(shop)) Click(shop + "Button_Close");
    Click(page + "Image_Ready");
    ASSERT_TRUE(RunUntil([] { return Shown(shop) || Shown(result); }, 120));
    Step(0.5f);
    EXPECT_THAT(Lint(), testing::IsEmpty());
  }

  void PlayTheFirstRound() {
    Click(Offer(0) + "Image_Character");
    Click(shop + "Button_Close");
    Drag(Card(0), "World/ChessBoard_0/Line2/Plate5");
    ASSERT_EQ(Text(page + "Panel_HeroCount/Text_HeroesValue"), "1/1");
    const UnitPtr hero = OwnRecord().playerBoardCharacters.at(0);
    Fight();
    // Won or lost, the first round pays 2 and its experience point makes room for a second hero.
    EXPECT_EQ(Text(topBar + "Text_RoundValue"), "ROUND 2");
    EXPECT_EQ(Text(topBar + "Text_GoldValue"), "2");
    EXPECT_EQ(Text(page + "Panel_HeroCount/Text_HeroesValue"), "1/2");
    EXPECT_EQ(OwnRecord().playerBoardCharacters, UnitList{hero});
    EXPECT_EQ(hero->coordPos, (Cell{5, 2}));
  }

  /// Round, gold, health, level, experience, offer, hand and board, as the screens show them.
  static std::vector<std::string> Situation() {
    std::vector<std::string> seen{Text(topBar + "Text_RoundValue"), Text(topBar + "Text_GoldValue"),
                                  Text(playerInfo + "Text_Hp"), Text(playerInfo + "Text_Lv"),
                                  Text(playerInfo + "Text_Exp")};
    for (int place = 0; place < 5; ++place) {
      seen.push_back(Text(Offer(place) + "Text_Name") + (Shown(Offer(place) + "Image_Sold") ? " sold" : ""));
    }
    for (int place = 0; place < playersHandMaxCount; ++place) {
      const UnitPtr& hero = OwnRecord().playerHandCharacters[place];
      seen.push_back(Shown(Card(place)) && hero
                         ? fmt::format("{} as {}", hero->characterName,
                                       ObjectAt(Card(place))->Get<ui::Image>()->GetSprite().Name())
                         : "-");
    }
    for (const UnitPtr& hero : OwnRecord().playerBoardCharacters) {
      // The model stands on its plate too.
      const bool stands = MM::GameManager().GetMyField().GetCellCharacter(hero->coordPos).Pointer() == hero.get();
      seen.push_back(fmt::format("{} on {} {}{}", hero->characterName, hero->coordPos.x, hero->coordPos.y,
                                 stands ? "" : " (not on its plate)"));
    }
    return seen;
  }
};

TEST_F(SoloMatch, LeadsFromTheFirstPurchaseToTheResultAndOnToAFreshMatch) {
  PlayTheFirstRound();
  // One hero alone soon loses.
  int rounds = 1;
  for (; !Shown(result) && rounds < 40 && !HasFailure(); ++rounds) Fight();

  EXPECT_EQ(Text(result + "ResultText"), "LOSE");
  EXPECT_EQ(Text(result + "Text_Level"), std::to_string(rounds));
  EXPECT_TRUE(Shown(result + "Panel_Characters/HandHolder/#0"));
  // A lost match counts towards an achievement, and earns the day's bonus below.
  EXPECT_EQ(MM::BackendManager().ReadyForWar(), 1);
  Click(result + "OkButton");

  AcceptReward();
  EXPECT_EQ(Text("Canvas/MenuPage/CrownsPanel/Text_CurencyLabel"), "3");
  ChooseMode("Button_Endurance");
  Until(shop);
  EXPECT_EQ(Text(page + "SafeArea_Panel/Panel_PlayerInfo/Text_Exp"), "EXP 0/1");
  EXPECT_EQ(Text(topBar + "Text_GoldValue"), "1");
}

TEST_F(SoloMatch, IsResumedAfterARestartAsItWasSaved) {
  PlayTheFirstRound();
  Click(Offer(3) + "Image_Character");
  Click(shop + "Button_Close");
  Drag(Card(0), page + "Panel_Characters/HandHolder/#4");
  Click(page + "Button_Shop");
  // The experience bar first finishes the level that the round completed, and does so again once the match is resumed.
  Step(3.1f);
  const std::vector<std::string> saved = Situation();
  ASSERT_TRUE(Shown(Card(4)));

  Click(shop + "Button_Close");
  Click(page + "Button_Home");
  Click("Canvas/SaveExitPopup/Background/SaveButton");
  Until("Canvas/MenuPage");
  // A launch as the player makes it: the splash finds the stored account.
  Restart("Splash");
  AwaitMenu();
  EXPECT_EQ(Text("Canvas/MenuPage/SafeArea_Panel/Text_Name"), "Ingrid");
  ChooseMode("Button_Continue");
  Until(shop);
  Step(3.1f);
  EXPECT_EQ(Situation(), saved);

  // And it goes on from there.
  Fight();
  EXPECT_EQ(Text(topBar + "Text_RoundValue"), "ROUND 3");
}

}  // namespace
}  // namespace game
