/*
 * Plays single-player rounds in a real scene and checks what each phase leaves behind. A test sets
 * up the record and the board, then drives the match through WAIT_BATTLE, BATTLE and WAIT_SHOP to
 * the next SHOP, either whole with PlayRound or in steps. Figures are written before the phase
 * that reads them: round, level and board cells have to be in place when WAIT_BATTLE places the
 * heroes and enemies. Fights are mostly decided by setting health to 0, so the results don't hang
 * on the course of a battle.
 */
#include "engine/platform/rest.h"
#include "game/match/heroes_pool.h"
#include "game/match/level_data.h"
#include "game/match/match_test.h"

namespace game {
namespace {

using enum GamePhase;
using RoundFlow = MatchTest;

TEST_F(RoundFlow, OneCheapHeroWinsTheFirstRoundAndTheNextShopPays) {
  EXPECT_EQ(Match().GetPhaseTime(), -1);
  InHand(guard);
  std::vector<GamePhase> phases;
  Subscriptions listener;
  Match().OnChangeGamePhase.Subscribe(listener, [&](GamePhase phase) { phases.push_back(phase); });

  CloseShop();
  Click("Canvas/GamePage/Image_Ready");
  // The hero was only in the hand; getting ready moves it to the free place on the board.
  EXPECT_EQ(std::pair(Board(), Hand()), std::pair(std::string("13"), std::string()));
  const UnitPtr hero = Own().playerBoardCharacters.at(0);
  const Cell cell = hero->coordPos;
  RunUntilPhase(SHOP);

  EXPECT_THAT(phases, testing::ElementsAre(WAIT_BATTLE, BATTLE, WAIT_SHOP, SHOP, SHOP));
  // Gold is the starting 1 plus a base income of 2 for round 0. A win over creeps adds no coin of
  // its own.
  EXPECT_EQ(std::tuple(Own().currentLvl, Own().winCount, Own().gold, Own().playerLvl), std::tuple(1, 1, 3, 1));
  EXPECT_EQ(hero->Controller().Position(), Match().GetMyField().GetCellPosition(cell));
  EXPECT_EQ(hero->CurrentHealth(), hero->maxHealth);
  EXPECT_TRUE(Own().enemiesBoardCharacters.empty());
  EXPECT_TRUE(HeroShop().CheckIsActive());
}

TEST_F(RoundFlow, AFightThatOutlastsItsTimeIsADraw) {
  const UnitPtr hero = OnBoard(guard, {0, 0});
  Own().winStreak = 2;
  StartFight();
  for (const UnitPtr& unit : Match().GetBattleController(soloSeat)->GetAllCharacters()) {
    // With this much health neither side can fall, so only the clock ends the fight. The maximum
    // is raised first because the starting health is taken from it.
    unit->maxHealth = 1e6;
    unit->SetStartingHealth(unit->maxHealth);
  }
  // The limit lies between 39 and 40.5 seconds of battle: still fighting here, a draw after the
  // next step.
  Step(39);
  EXPECT_EQ(Match().GetCurrentPhase(), BATTLE);
  Step(1.5f);
  EXPECT_EQ(Match().GetResult(soloSeat), RoundResult::DRAW);
  EXPECT_EQ(std::pair(Own().winStreak, Own().playerHealth), std::pair(0, 100));
}

TEST_F(RoundFlow, OnlyAFightKeepsTheWindowFromResting) {
  const auto isHeldOff = [] { return engine::World::Current().System<engine::Rest>().isHeldOff; };
  OnBoard(guard, {0, 0});
  Step(0.1f);
  EXPECT_FALSE(isHeldOff());
  StartFight();
  // Gives the game some frames to update the flag after the phase change before it is read.
  Step(0.1f);
  EXPECT_TRUE(isHeldOff());
  for (const UnitPtr& enemy : Match().GetBattleController(soloSeat)->GetEnemies()) enemy->SetCurrentHealth(0);
  RunUntilPhase(SHOP);
  Step(0.1f);
  EXPECT_FALSE(isHeldOff());
}

TEST_F(RoundFlow, CreepsPayTheirBountyAsTheyFall) {
  Own().currentLvl = 9;
  OnBoard(guard, {0, 0});
  Decide(RoundResult::WIN);
  // Decide stops in the pause before the shop, so the round's income isn't paid yet and the 10 is
  // bounty alone.
  EXPECT_EQ(Own().gold, 1 + 10);
}

TEST_F(RoundFlow, ALockKeepsTheOfferThroughOneRoundEnd) {
  const ShopGrid offer = HeroShop().GetShopSlotsValues();
  HeroShop().SetLock();
  PlayRound(RoundResult::LOSE);
  EXPECT_EQ(HeroShop().GetShopSlotsValues(), offer);
  // The lock is not set again: it is used up by the first round, and the second brings a new
  // offer.
  PlayRound(RoundResult::LOSE);
  EXPECT_NE(HeroShop().GetShopSlotsValues(), offer);
}

TEST_F(RoundFlow, TheLevelsHeroesStandOnCellsOfTheirOwnWithTheirPacksStars) {
  Own().currentLvl = 45;
  Match().UpdatePhase(WAIT_BATTLE);
  std::vector<int> stars;
  // Spreads the packs into one star count per enemy, in the order in which the enemies are listed:
  // a pack of 3 with star 1 gives 1, 1, 1.
  for (const auto& pack : LevelOfRound(45)->enemiesLevelPack)
    stars.insert(stars.end(), pack.enemiesCount, pack.enemiesLevels);
  ASSERT_EQ(Own().enemiesBoardCharacters.size(), stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const UnitPtr enemy = Own().enemiesBoardCharacters[i];
    EXPECT_EQ(enemy->level, stars[i]);
    EXPECT_GT(enemy->damage, NewHero(enemy->id)->damage);
    EXPECT_TRUE(IsEnemyHalf(enemy->coordPos));
    EXPECT_EQ(Match().GetMyField().GetCellCharacter(enemy->coordPos).Pointer(), enemy.get());
  }
}

TEST_F(RoundFlow, AnEnemyHeroWithoutAFreeCellIsLeftOut) {
  Own().currentLvl = 3;
  Gamefield& field = Match().GetMyField();
  // Occupies the enemy's whole half, rows 4 to 7, and then frees one cell. The ASSERT below makes
  // sure that the level wants more than one enemy, as the test would prove nothing otherwise.
  for (int y = halfBoardRows; y < boardSize; ++y) {
    for (int x = 0; x < boardSize; ++x) field.SetCellStatus({x, y}, CellState::Fallen);
  }
  field.ClearCell({6, 5});
  ASSERT_GT(LevelOfRound(3)->enemiesLevelPack.at(0).enemiesCount, 1);
  Match().UpdatePhase(WAIT_BATTLE);
  ASSERT_EQ(Own().enemiesBoardCharacters.size(), 1u);
  EXPECT_EQ(Own().enemiesBoardCharacters[0]->coordPos, (Cell{6, 5}));
}

TEST_F(RoundFlow, TheBoardIsFilledUpToItsLimitEvenWhenEveryRollIsTheSame) {
  Own().playerLvl = 2;
  OnBoard(guard, {0, 0});
  for (int i = 0; i < 4; ++i) InHand(other, maxStar);
  // Each random cell choice now gives the same answer, so heroes would share a cell if a taken one
  // weren't passed over. Level 2 allows three heroes; one stands already, so two of the four cards
  // move up.
  World::Current().Generator().fixedRolls = [](int min, int) { return min; };
  Match().UpdatePhase(WAIT_BATTLE);
  EXPECT_EQ(Hand(), "- - 15** 15**");
  ASSERT_EQ(Board(), "13 15** 15**");
  for (const UnitPtr& hero : Own().playerBoardCharacters) {
    EXPECT_EQ(Match().GetMyField().GetCellCharacter(hero->coordPos).Pointer(), hero.get());
  }
}

TEST_F(RoundFlow, SummonsLastForOneBattle) {
  OnBoard(guard, {0, 0});
  StartFight();
  const UnitPtr ally = Match().SummonCharacterToBattle(soloSeat, 0, false, {7, 0});
  Match().SummonCharacterToBattle(soloSeat, 0, true, {7, 7})->SetCurrentHealth(0);
  EXPECT_EQ(Match().GetMyField().GetCellData({7, 7}), CellState::Enemy);
  // Taken while the summon is alive. The reference turns false once the object is destroyed, which
  // shows that the model goes too and not only the entry in the list.
  const ObjectRef model = ally->Controller().charObject;
  RunUntilPhase(SHOP);
  EXPECT_EQ(Board(), "13");
  EXPECT_FALSE(model);
}

TEST_F(RoundFlow, TheMatchEndsWithTheLastHealthOrTheLastRound) {
  // Every battle here is lost; the health left decides. In the last round, 99, a player with 100
  // health survives the loss and wins the match, while one with 1 health loses it.
  const std::tuple<int, int, RoundResult> cases[]{
      {0, 6, RoundResult::LOSE}, {99, 100, RoundResult::WIN}, {99, 1, RoundResult::LOSE}};
  for (const auto& [round, health, verdict] : cases) {
    Restart("Gameplay");
    Own().currentLvl = round;
    Own().playerHealth = health;
    OnBoard(guard, {0, 0});
    PlayRound(RoundResult::LOSE);
    Step(1);
    EXPECT_EQ(Match().GetCurrentPhase(), NONE);
    EXPECT_TRUE(Shown(verdict == RoundResult::WIN ? "Canvas/ResultPopup/Background/Image_Win"
                                                  : "Canvas/ResultPopup/Background/Image_Lose"));
    EXPECT_FALSE(HeroShop().CheckIsActive());
    EXPECT_FALSE(Shown("Canvas/GamePage/Image_Ready"));
  }
}

}  // namespace
}  // namespace game
