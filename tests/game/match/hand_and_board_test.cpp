// Buying, combining and placing, by pointer.
#include <fmt/format.h>

#include "game/match/heroes_pool.h"
#include "game/match/match_test.h"

namespace game {
namespace {

// The line is the row y and the plate the column x, so Cell{6, 2} is "Line2/Plate6".
std::string Plate(Cell cell) { return fmt::format("World/ChessBoard_0/Line{}/Plate{}", cell.y, cell.x); }
std::string Card(int place) { return fmt::format("Canvas/GamePage/Panel_Characters/HandHolder/#{}", place); }
std::string Offer(int place) {
  return fmt::format("Canvas/ShopPopup/HorizontalLayoutGroup_CharactersCard/#{}/Image_Character", place);
}

// Projects a point `height` above the unit's position onto the screen and writes it as "@x,y" for
// the pointer helpers. It has to be computed afresh after a move, since it follows the model's
// current position.
std::string At(const UnitPtr& unit, float height = 0.3f) {
  const Vec2 point = Camera::Main()->WorldToScreen(unit->Controller().Position() + Vec3{0, height, 0});
  return fmt::format("@{},{}", point.x, point.y);
}

class Purchase : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Step(1);
    id = HeroShop().GetShopSlotsValues()[0][0];
  }

  // The pool lists an id once for each copy, so counting the id gives the copies left.
  int Copies() const { return std::ranges::count(Match().GetPool().GetAvaliableHeroesIDs(), id); }
  std::string Named(std::string_view stars = "") const { return fmt::format("{}{}", id, stars); }

  int id = 0;  ///< Of the first offer, which costs 1.
};

// With 2 gold the second click could still be paid for, so an unchanged 1 gold shows that an offer
// sells once. A filled pool has 45 copies of a hero of cost 1, hence 44.
TEST_F(Purchase, TakesGoldAndACopyOnceAndOnlyWhenAffordable) {
  Own().gold = 2;
  Click(Offer(0));
  Click(Offer(0));
  EXPECT_EQ(std::tuple(Hand(), Own().gold, Copies()), std::tuple(Named(), 1, 44));
  Own().gold = 0;
  Click(Offer(1));
  EXPECT_EQ(Hand(), Named());
  EXPECT_EQ(HeroShop().GetShopSlotsValues()[1][1], 1);
}

// The bought copy completes three without a star (cell {2, 2}, hand, offer). The one-star hero
// they make completes three of one star, which merge into the hero at {1, 1}. One click thus
// causes two combines and frees {2, 2}.
TEST_F(Purchase, CombinesAsOftenAsItCanIntoTheFirstHeroOnTheBoard) {
  const UnitPtr first = OnBoard(id, {1, 1}, 1);
  OnBoard(id, {2, 2});
  InHand(id, 1);
  InHand(id);
  Click(Offer(0));
  EXPECT_EQ(std::pair(Board(), Hand()), std::pair(Named("**"), std::string()));
  EXPECT_EQ(first->level, 2);
  EXPECT_TRUE(Match().GetMyField().IsFree({2, 2}));
  Step(3);
  EXPECT_FALSE(Shown(Card(0) + "/Image_Character") || Shown(Card(1) + "/Image_Character"));
}

// Cards of the highest star fill the hand, so they can't combine and free a place. One copy on the
// board plus the offer makes two, which is not enough; the second copy added below makes the
// purchase complete a combine.
TEST_F(Purchase, IntoAFullHandNeedsToCompleteACombineOutsideABattle) {
  const std::string message = "Canvas/ShopPopup/MessagePanel/BoardHandIsFullMessage";
  OnBoard(id, {1, 1});
  FillHand();
  Click(Offer(0));
  EXPECT_EQ(Own().gold, 1);
  EXPECT_EQ(Text(message), "Hand is Full");
  Step(2.1f);

  OnBoard(id, {2, 2});
  // Without the lock the round's end would replace the offer, and the last click would buy some
  // other hero.
  HeroShop().SetLock();
  StartFight();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SHOP);
  Step(0.5f);
  Click(Offer(0));
  EXPECT_EQ(std::pair(Own().gold, Board()), std::pair(1, Named() + " " + Named()));
  EXPECT_EQ(Text(message), "Hand is Full");

  RunUntilPhase(GamePhase::SHOP);
  Step(1);
  Click(Offer(0));
  // The round pays 2 onto the 1 gold kept, and the purchase takes 1, leaving 2.
  EXPECT_EQ(std::pair(Own().gold, Board()), std::pair(2, Named("*")));
  EXPECT_EQ(MM::PlayerManager().Player().tempCombineData, nullptr);
}

class Placement : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    CloseShop();
    hero = OnBoard(guard, start);
  }

  void TearDown() override { hero.reset(); }

  /// Its model, its cell and the board all agree.
  static void ExpectOn(const UnitPtr& unit, Cell cell) {
    EXPECT_EQ(unit->coordPos, cell);
    EXPECT_EQ(unit->chacheCoords, cell);
    EXPECT_EQ(unit->Controller().Position(), Match().GetMyField().GetCellPosition(cell));
    EXPECT_EQ(Match().GetMyField().GetCellCharacter(cell).Pointer(), unit.get());
  }

  const Cell start{2, 1};
  UnitPtr hero;
};

// The 32 cells are visited row by row: i = 10 gives {2, 1}. The hero comes from the cell before,
// or from `start` at first, so `from` and `to` always differ and `from` must be free afterwards.
TEST_F(Placement, AHeroCanBeDraggedToEveryOwnCell) {
  for (int i = 0; i < boardSize * halfBoardRows; ++i) {
    const Cell from = hero->coordPos;
    const Cell to{i % boardSize, i / boardSize};
    Drag(At(hero), Plate(to));
    ExpectOn(hero, to);
    EXPECT_TRUE(Match().GetMyField().IsFree(from));
  }
}

// Two heroes already exceed the limit at level 0, but a swap keeps their number. The arriving card
// goes to the end of the board's list, which is why at(1) finds it: first 19 on {5, 3}, then 6 on
// `start`.
TEST_F(Placement, HeroesSwapWithEachOtherAndWithCardsWhateverTheLimit) {
  const UnitPtr second = OnBoard(other, {5, 3});
  Drag(At(hero), At(second));
  ExpectOn(hero, {5, 3});
  ExpectOn(second, start);

  InHand(6);
  InHand(19);
  Drag(At(hero), Card(1));
  EXPECT_EQ(Board() + " | " + Hand(), "15 19 | 6 13");
  ExpectOn(Own().playerBoardCharacters.at(1), {5, 3});
  Drag(Card(0), At(second));
  EXPECT_EQ(Board() + " | " + Hand(), "19 6 | 15 13");
  ExpectOn(Own().playerBoardCharacters.at(1), start);
}

TEST_F(Placement, ADropOnAHerosChestIsASwapWhenTheCellBehindItIsOfNoUse) {
  const auto chestOf = [](const UnitPtr& unit) {
    const Vec2 point = Camera::Main()->WorldToScreen(unit->Controller().Position() + Vec3{0, 1.1f, 0});
    return "@" + std::to_string(point.x) + "," + std::to_string(point.y);
  };
  const UnitPtr front = OnBoard(other, {5, 3});
  Drag(At(hero), chestOf(front));  // Behind it lies the enemy's half.
  ExpectOn(hero, {5, 3});

  InHand(6);
  Drag(Card(0), chestOf(front));  // The board is full.
  EXPECT_EQ(Board() + " | " + Hand(), "13 6 | 15");
}

// A chosen place is kept, so place 3 leaves three gaps before it. A drop on the enemy's half sends
// the hero to the first free place, and with a full hand back to its cell.
TEST_F(Placement, AHeroGoesBackToTheHandWhileThatHasAPlace) {
  Drag(At(hero), Card(3));
  EXPECT_EQ(Board() + " | " + Hand(), " | - - - 13");
  EXPECT_TRUE(Match().GetMyField().IsFree(start));

  Drag(Card(3), Plate(start));
  Drag(At(hero), Plate({4, 6}));
  EXPECT_EQ(Board() + " | " + Hand(), " | 13");

  Drag(Card(0), Plate(start));
  FillHand();
  Drag(At(hero), Plate({4, 6}));
  ExpectOn(hero, start);
}

TEST_F(Placement, ACardStaysInTheHandWhenTheBoardIsFull) {
  InHand(other);
  Drag(Card(0), Plate({0, 3}));
  EXPECT_EQ(Board() + " | " + Hand(), "13 | 15");
}

TEST_F(Placement, AHeroIsPutBackWhenReleasedOverNothingOrWhenTheFightBegins) {
  Press(At(hero));
  Move("@-100000,500");
  Release();
  // The button is up by now, so this move must no longer carry the hero along.
  Move(Plate({6, 2}));
  ExpectOn(hero, start);

  Press(At(hero));
  Move(Plate({6, 2}));
  // Proves that the model had really left its cell; otherwise the check after the phase change
  // would pass without anything being put back.
  EXPECT_NE(hero->Controller().Position(), Match().GetMyField().GetCellPosition(start));
  Match().UpdatePhase(GamePhase::WAIT_BATTLE);
  Release();
  ExpectOn(hero, start);
}

TEST_F(Placement, ATapOnAHerosHeadShowsItAndLeavesItWhereItIs) {
  UnitPtr shown;
  // Declared after `shown`, so it is destroyed first, while the variable that its callback writes
  // to still exists.
  Subscriptions listener;
  Match().OnHitCharacterInfo.Subscribe(listener, [&](UnitPtr unit) { shown = unit; });
  Click(At(hero, 1.1f));
  EXPECT_EQ(shown, hero);
  ExpectOn(hero, start);
}

}  // namespace
}  // namespace game
