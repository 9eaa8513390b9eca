/*
 * Saves a match, leaves or restarts the game and checks what comes back. RestartAndContinue is the
 * common path: it starts afresh, loads the stored player data, requires that a saved game was
 * recognized, and enters the match with loading switched on. Loading also judges the stored
 * values, so one unsound field means that there is no game to continue, while cosmetics are kept
 * apart from that. Tests that compare states take them before the save, because the scene and its
 * units are replaced on the way.
 */
#include <set>

#include "engine/ui/slider.h"
#include "game/battle/mini_character_data.h"
#include "game/core/i_data_manager.h"
#include "game/core/i_state_manager.h"
#include "game/match/match_test.h"
#include "net/backend_types.h"

namespace game {
namespace {

using enum StorageDataField;

class SavedGame : public MatchTest {
 protected:
  static Player& Local() { return MM::PlayerManager().Player(); }

  void EnterMatch() {
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_GAME);
    // Entering takes a number of frames, and before the match has started its record and shop are
    // not ready to be read.
    ASSERT_TRUE(RunUntil([] { return Match().IsGameStarted(); }));
  }

  void LeaveMatch() {
    // The battle is ended while the match scene still exists, before the change of state leads
    // away from it.
    Match().EndBattle();
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    ASSERT_TRUE(RunUntil([] { return SceneName() == "MainMenu"; }));
  }

  void RestartAndContinue() {
    Restart();
    MM::PlayerManager().LoadPlayerData();
    // Loading sets this flag only when the stored game passes its checks, so every test that
    // continues a game also proves the save sound.
    ASSERT_TRUE(Local().isLocalSave);
    Match().SetIsLoadGame(true);
    EnterMatch();
  }

  /// All that a saved game keeps.
  static auto State() {
    const MatchRecord& r = Own();
    // The board is compared in packed form, by values: after a restart the units are new objects,
    // and pointers would never match.
    return std::tuple(r.playerLvl, r.currentLvl, r.playerHealth, r.gold, r.exp, r.winStreak, r.loseStreak, Hand(),
                      MiniCharacterData::Parse(r.playerBoardCharacters), HeroShop().GetShopSlotsValues());
  }
};

TEST_F(SavedGame, ResumesAsItWasLeftAlsoAfterATutorial) {
  Own().currentLvl = 15;
  Own().playerLvl = 3;
  Own().gold = 37;
  OnBoard(guard, {3, 2}, 1);
  // Comes before FillHand so that the hand has the places of round 15. The last check looks for a
  // card in the ninth one, #8.
  GetUIClass<GamePage>()->UpdatePlayerHand(Own().currentLvl);
  FillHand();
  const auto saved = State();
  ASSERT_TRUE(MM::PlayerManager().SaveGame());
  LeaveMatch();

  // The tutorial runs between saving and continuing. It starts with its own gold and offer,
  // refuses to save, and its figures must not stay: the winCount of 2 is a mark that loading has
  // to wipe out.
  Match().SetIsTutorial(true);
  EnterMatch();
  EXPECT_EQ(std::pair(Own().gold, HeroShop().GetShopSlotsValues()[0][0]), std::pair(1, guard));
  EXPECT_FALSE(MM::PlayerManager().SaveGame());
  Own().winCount = 2;
  LeaveMatch();
  MM::PlayerManager().LoadPlayerData();
  EXPECT_EQ(Own().winCount, 0);

  RestartAndContinue();
  EXPECT_EQ(State(), saved);
  EXPECT_TRUE(IsAlive(Match().GetMyField().GetCellCharacter({3, 2})));
  EXPECT_TRUE(Shown("Canvas/GamePage/Panel_Characters/HandHolder/#8/Image_Character"));
}

TEST_F(SavedGame, IsSoundAfterTheSandboxsLevelCheat) {
  Own().playerLvl = 4;
  // Experience is left over when the cheat jumps to the last level, where none may remain.
  // Continuing the game shows that the saved pair is accepted.
  Own().exp = 3;
  CloseShop();
  ObjectAt("Canvas/GamePage/CheatPanel")->SetActive(true);
  Click("Canvas/GamePage/CheatPanel/CheatLevel");
  ASSERT_TRUE(MM::PlayerManager().SaveGame());
  RestartAndContinue();
  EXPECT_EQ(Own().playerLvl, maxPlayerLevel);
}

/// With experience over the level, the bar climbs from empty to what was saved in the saved level's numbers, and never
/// shows a level completed; with none over, it finishes the level before and then stands empty at the saved one.
TEST_F(SavedGame, ResumesTheExperienceBarWithoutAFullOne) {
  const std::string panel = "Canvas/GamePage/SafeArea_Panel/Panel_PlayerInfo/";
  for (const auto& [exp, texts, fullest] : {std::tuple(2, std::vector<std::string>{"EXP 2/4"}, 0.5f),
                                            std::tuple(0, std::vector<std::string>{"EXP 2/2", "EXP 0/4"}, 1.0f)}) {
    Own().playerLvl = 3;
    Own().exp = exp;
    ASSERT_TRUE(MM::PlayerManager().SaveGame());
    RestartAndContinue();
    // Looked up after the restart, as the earlier scene's slider is gone.
    const auto bar = ObjectAt(panel + "Slider_Exp")->Get<ui::Slider>();
    std::vector<std::string> shown;
    float most = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      const std::string text = Text(panel + "Text_Exp");
      // Notes a text only when it changes, so the list is the sequence a player sees. Looking at
      // every single frame also catches a full bar that shows just briefly.
      if (shown.empty() || shown.back() != text) shown.push_back(text);
      most = std::max(most, bar->Value() / bar->MaxValue());
      RunFrames(1);
    }
    EXPECT_EQ(shown, texts) << exp;
    EXPECT_FLOAT_EQ(most, fullest) << exp;
    EXPECT_EQ(bar->Value(), static_cast<float>(exp)) << exp;
  }
}

TEST_F(SavedGame, SavingAfterABattleFinishesTheRoundFirst) {
  const ShopGrid oldOffer = HeroShop().GetShopSlotsValues();
  OnBoard(guard, {3, 2});
  // Stops in the pause after the battle, before the shop has paid. Saving has to complete that
  // step, so the continued game is in round 1 with 1 + 2 gold and a new offer.
  Decide(RoundResult::WIN);
  ASSERT_TRUE(MM::PlayerManager().SaveGame());
  RestartAndContinue();
  EXPECT_EQ(std::tuple(Own().currentLvl, Own().gold, Own().playerLvl), std::tuple(1, 3, 1));
  EXPECT_NE(HeroShop().GetShopSlotsValues(), oldOffer);
}

TEST_F(SavedGame, ALostMatchIsNotSavedAndLeavesTheNextNoIncome) {
  // A lost round would leave 5 base, 5 interest and 2 for the fifth loss in a row. None of these
  // 12 may show up in the next match, which starts with 1 gold.
  Own().currentLvl = 5;
  Own().playerHealth = 1;
  Own().gold = 50;
  Own().loseStreak = 4;
  Decide(RoundResult::LOSE);
  EXPECT_FALSE(MM::PlayerManager().SaveGame());
  EXPECT_FALSE(MM::DataManager().GetBool(LOCAL_SAVE));
  LeaveMatch();
  EnterMatch();
  EXPECT_EQ(std::pair(Own().gold, Own().playerHealth), std::pair(1, 100));
}

TEST_F(SavedGame, AnUnsoundOneIsNoSavedGame) {
  const auto packed = [](const UnitList& units) { return MiniCharacterData::Parse(units); };
  UnitList hiddenPlaceTaken = EmptyHand();
  // The hand's last place is not open in the first round, so a hero there can't come from real
  // play.
  hiddenPlaceTaken.back() = NewHero(guard);
  // The record is at level 0, so two heroes are one too many even on different cells. Ids 55 and
  // 99 don't exist, and an empty offer is refused here although room records may carry it.
  const std::pair<StorageDataField, StorageValue> cases[]{
      {PLAYER_LEVEL, 10},
      {CURRENT_ROUND, 100},
      {PLAYER_HEALTH, 0},
      {GOLD, -1},
      {PLAYER_HAND_CHARACTER, "[null]"},
      {PLAYER_HAND_CHARACTER, packed(hiddenPlaceTaken)},
      {PLAYER_BOARD_CHARACTER, R"([{"Id":55,"IsCreep":false,"Lvl":0,"X":0,"Y":0}])"},
      {PLAYER_BOARD_CHARACTER, packed({NewHero(guard, 0, {0, 4})})},
      {PLAYER_BOARD_CHARACTER, packed({NewHero(guard), NewHero(other, 0, {1, 0})})},
      {CHARACTERS_TO_BUY, ShopGrid{{{0, 1}, {0, 1}, {0, 1}, {0, 1}, {99, 1}}}},
      {CHARACTERS_TO_BUY, ShopGrid{{{0, 1}, {0, 1}, {0, 1}, {0, 1}, {-1, -1}}}},
  };
  // A chosen field belongs to the cosmetics, so it has to survive each refusal below.
  MM::PlayerManager().Shop().SelectItem(ShopItems::FIELDS, 2);
  ASSERT_TRUE(MM::PlayerManager().SaveGame());
  // A copy, from which every case starts again. Loading it first shows that the flag was true
  // before the one field was changed.
  const auto sound = MM::DataManager().StorageData();
  for (const auto& [field, value] : cases) {
    MM::DataManager().StorageData() = sound;
    MM::PlayerManager().LoadPlayerData();
    ASSERT_TRUE(Local().isLocalSave);
    MM::DataManager().Set(field, value);
    MM::PlayerManager().LoadPlayerData();
    EXPECT_FALSE(Local().isLocalSave) << NameOf(field);
    EXPECT_EQ(Local().PlayerFieldId(), 2);
  }
}

TEST_F(SavedGame, CosmeticsFollowTheAccountAndUnknownOnesAreDropped) {
  IPlayerManager& service = MM::PlayerManager();
  MM::DataManager().Set(ICONS_INDEX, 12);
  MM::DataManager().Set(ICONS_LIST, "1");
  // "x" is no number and 77 no known field, so only 0 and 3 are left when the list is written
  // again. Icon 12 isn't in the stored list either, and the choice falls back to 0.
  MM::DataManager().Set(FIELD_LIST, "0|x|3|77");
  service.LoadShopData();
  EXPECT_EQ(Local().PlayerIconId(), 0);

  // The first list is what the shop sells, the second what the account owns. Icon 5 is in both,
  // and field 1 has no price, so it is not for sale.
  service.UpdateShop(
      {{"Icon_5", "Icon", "Druid", {{"CN", 50}}}, {"Field_1", "Field", "Desert", {}}, {"Field_9", "Field", "", {}}},
      {{"Icon_5", "Icon"}, {"Icon_2", "Icon"}});
  const ShopItem& druid = service.Shop().Items(ShopItems::ICONS)[5];
  EXPECT_EQ(std::tuple(druid.name, druid.price, druid.owned), std::tuple("Druid", 50, true));
  EXPECT_FALSE(service.Shop().Items(ShopItems::FIELDS)[1].forSale);

  service.Shop().BuyItem(ShopItems::ICONS, 2);
  service.SaveShopData();
  // Icon 1 was only in the stored list and is gone. Icon 2 already came with the account, and
  // buying it adds no second entry.
  EXPECT_EQ(MM::DataManager().GetString(ICONS_LIST), "5|2");
  EXPECT_EQ(MM::DataManager().GetString(FIELD_LIST), "0|3");
}

}  // namespace
}  // namespace game
