/*
 * Drags, drops and sells hero cards and checks that the cards on the page, the hand list and the
 * board still agree. Hand and Board return the heroes' ids as text, where 13 is guard and 15 is
 * other. At the level a match starts with the board takes one hero, so a test that needs a free
 * cell sells the hero standing there first. Drag makes a whole movement, while Press, JumpTo and
 * Release split one up where its path matters.
 */
#include "game/screens/match/player_hand_panel.h"
#include "game/screens/match_screens_test.h"

namespace game {
namespace {

class HandCards : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    CloseShop();
  }

  // Looks each hero of the list up on the page and expects its card at the same place. Empty
  // places are skipped, so a card without a hero in the list goes unnoticed here.
  static void ExpectCardsShowTheHand() {
    for (int place = 0; place < playersHandMaxCount; ++place) {
      if (const UnitPtr hero = Own().playerHandCharacters[place]) {
        EXPECT_EQ(Page().GetIdByData(hero), place);
      }
    }
  }

  /// In one frame, as a fast hand does.
  void JumpTo(Vec2 point) {
    Input::Current().Post(engine::PointerMoved{point});
    RunFrames(1);
  }
};

TEST_F(HandCards, EveryPlaceReachesEveryOwnCellOnAnyScreen) {
  Own().currentLvl = 24;
  Page().UpdatePlayerHand(24);
  for (const glm::ivec2 screen : {glm::ivec2{1280, 720}, {1024, 768}, {1680, 720}}) {
    Resize(screen);
    // Goes through the 8 by 4 own cells row by row while the place runs from 0 to 9 and starts
    // again: i = 13 drags from place 3 to cell {5, 1}.
    for (int i = 0; i < 32; ++i) {
      const Cell cell{i % 8, i / 8};
      const int place = i % playersHandMaxCount;
      const UnitPtr hero = NewHero(guard);
      Page().Hand().SetCard(hero, place);
      Drag(Card(place), Plate(cell));
      ASSERT_EQ(Board(), "13") << screen.x << " wide, cell " << i;
      EXPECT_EQ(hero->coordPos, cell);
      EXPECT_EQ(Hand(), "");
      // Frees the only place on the board; the next drop would be refused otherwise.
      Match().SellCharacter(hero);
    }
  }
}

TEST_F(HandCards, OpenAPlaceAtRounds14And24AndCountFreePlacesOnlyWhileAShownOneIsFree) {
  for (const auto& [round, shown] : {std::pair{13, 8}, {14, 9}, {23, 9}, {24, 10}}) {
    Own().currentLvl = round;
    Page().UpdatePlayerHand(round);
    for (int place = 0; place < playersHandMaxCount; ++place) {
      EXPECT_EQ(Shown(Card(place)), place < shown) << "round " << round << ", place " << place;
    }
  }

  // The hidden places count too, but only while a shown one is free.
  Own().currentLvl = 5;
  Page().UpdatePlayerHand(5);
  // At their highest star the copies cannot join into one, so each keeps its place. Seven cards
  // leave one shown place free, and with the two hidden ones that makes 3. The eighth card fills
  // the shown places, and the count drops to 0.
  for (int card = 0; card < 7; ++card) InHand(other, maxStar);
  EXPECT_EQ(Page().GetCountOfFreeSlots(), 3);
  InHand(other, maxStar);
  EXPECT_EQ(Page().GetCountOfFreeSlots(), 0);
}

TEST_F(HandCards, ADragAlongTheHandCarriesItsCardPastTheOthers) {
  for (const int id : {13, 15, 6}) InHand(id);
  Drag(Card(0), Card(2));
  EXPECT_EQ(Hand(), "15 6 13");
  ExpectCardsShowTheHand();
}

TEST_F(HandCards, ADragThatBeginsAboveTheHandStillMovesItsOwnCard) {
  for (const int id : {13, 15, 6}) InHand(id);
  // Taken before the press, while the cards still lie at rest.
  const Vec2 third = PointOf(Card(2));
  Press(Card(0));
  JumpTo({third.x, 600});
  JumpTo(third);
  Release();
  // The pointer never crossed the middle card, so the first and third change places. The drag
  // along the hand above moves the others up instead and gives "15 6 13".
  EXPECT_EQ(Hand(), "6 15 13");
  ExpectCardsShowTheHand();
}

TEST_F(HandCards, ARefusedDropLeavesTheHandAsItWas) {
  InHand(guard);
  // Row 5 lies beyond the four own rows, so the drop is refused without the message about a full
  // board.
  Drag(Card(0), Plate({0, 5}));
  EXPECT_EQ(Board(), "");
  EXPECT_FALSE(Shown(page + "MessagePanel/BoardHandIsFullMessage"));

  OnBoard(other, {7, 3});
  const std::string before = Hand();
  EXPECT_FALSE(Page().SetCardToField(ObjectAt(Card(Own().HandIndexOf(*Own().OwnedHeroes().back()))), {0, 0}));
  EXPECT_EQ(Hand(), before);
  EXPECT_EQ(Text(page + "MessagePanel/BoardHandIsFullMessage"), "Board is Full");
  Step(2.1f);
  EXPECT_FALSE(Shown(page + "MessagePanel/BoardHandIsFullMessage"));
}

TEST_F(HandCards, ACardThatIsInNoHandListCanStillBeMovedAndPlaced) {
  InHand(guard);
  // Empties the list but leaves the card on the page, so both drags below have to work from the
  // card alone.
  Own().ClearPlayersHand();
  Drag(Card(0), Card(1));
  const UnitPtr blocker = OnBoard(other, {7, 3});
  Drag(Card(1), Plate({2, 1}));
  EXPECT_EQ(Board(), "15");
  EXPECT_TRUE(Shown(Card(1) + "/Image_Character"));
  Match().SellCharacter(blocker);
  Drag(Card(1), Plate({2, 1}));
  EXPECT_EQ(Board(), "13");
}

TEST_F(HandCards, ADropDuringABattleOnlyEndsTheDrag) {
  OnBoard(other, {0, 0});
  InHand(guard);
  StartFight();
  Own().playerLvl = 1;
  Drag(Card(0), Plate({0, 1}));
  EXPECT_EQ(Board(), "15");
  EXPECT_FALSE(Shown(Card(0) + "/Image_Lifted"));
}

TEST_F(HandCards, UsedCopiesLeaveTheirPlacesAndTheirGlowsEnd) {
  for (int copy = 0; copy < 3; ++copy) Page().SetCardToHand(guard);
  Step(0.1f);
  // Three copies join into one hero with a star at the first place, and the other two places
  // empty.
  EXPECT_EQ(Hand(), "13*");
  EXPECT_FALSE(Shown(Card(1) + "/Image_Character"));
  EXPECT_TRUE(Shown(Card(0) + "/Image_LevelBack/Star1"));
  EXPECT_TRUE(Shown(page + "Panel_Characters/Panel_Join/Panel_Arrow(Clone)"));
  Step(3.1f);
  // The two children that remain belong to the panel itself; the arrows added for the joining are
  // gone.
  EXPECT_EQ(ObjectAt(page + "Panel_Characters/Panel_Join")->ChildCount(), 2);
}

TEST_F(HandCards, ASoldBoardHeroPaysAndLeavesTheCounter) {
  OnBoard(guard, {3, 1}, 1);
  Click(Plate({3, 1}));
  EXPECT_EQ(Text(heroPanel + "Buttom_Sell"), "SELL: 3");
  Click(heroPanel + "Buttom_Sell");
  // The sale adds its 3 to the 1 gold that the player had.
  EXPECT_EQ(Text(gold), "4");
  EXPECT_EQ(Text(page + "Panel_HeroCount/Text_HeroesValue"), "0/1");
  EXPECT_FALSE(Shown(heroPanel));
}

TEST_F(HandCards, InABattleOnlyHandHeroesAreForSale) {
  const UnitPtr fighter = OnBoard(other, {0, 0});
  InHand(guard);
  StartFight();
  // Neither the player's own fighter nor an enemy offers the button during the battle, while the
  // card in the hand does.
  for (const UnitPtr& unit : {fighter, Own().enemiesBoardCharacters.front()}) {
    Page().OpenCharacterInfoHandler(unit);
    EXPECT_FALSE(Shown(heroPanel + "Buttom_Sell"));
  }
  Click(Card(0));
  Click(heroPanel + "Buttom_Sell");
  EXPECT_EQ(Hand(), "");
  EXPECT_EQ(Text(playerPanel + "Image_Back2/Text_CardsCount"), "CARDS IN HAND\n0 /8");
}

}  // namespace
}  // namespace game
