/*
 * Works the hero shop of a single-player match through its buttons and compares the offers, the
 * gold and the glows that result. An offer is a grid of five places, each with a hero's number and
 * a 1 while it is for sale or a 0 once it is sold. Tests that need known cards go through
 * StartWithOffer, which leaves the match for the menu and enters a new one with a stored grid.
 * Gold, hand and board are set directly on the match, so Glows has the shop look at them again
 * before it reads the screen.
 */
#include "game/config/config.h"
#include "game/core/i_state_manager.h"
#include "game/screens/match_screens_test.h"

namespace game {
namespace {

class HeroShopScreen : public MatchScreensTest {
 protected:
  /// Starts a new match whose first offer is a stored one.
  void StartWithOffer(const ShopGrid& offer, bool isTutorial = false) {
    // The old match is ended and the menu reached before the stored offer is written, and the load
    // flag is set before the game state is entered, because the new match takes up both as it
    // starts. For a tutorial the flag stays off.
    Match().EndBattle();
    Match().SetIsTutorial(isTutorial);
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    Until("Canvas/MenuPage");
    MM::PlayerManager().Player().solo.playerHealth = maxPlayerHealth;
    MM::DataManager().charactersToBuy() = offer;
    Match().SetIsLoadGame(!isTutorial);
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_GAME);
    Until(shop);
  }

  /// For each offer: "-" plain, "p" the glow of a pair, "u" that of an upgrade.
  static std::string Glows() {
    HeroShop().CheckForSameCards();
    std::string glows;
    for (int place = 0; place < 5; ++place) {
      const bool lit = Shown(Offer(place) + "/Image_Highlight");
      // The upgrade's image decides first, so a card with both images lit counts as "u".
      glows += Shown(Offer(place) + "/Image_Highlight_1") ? 'u' : lit ? 'p' : '-';
    }
    return glows;
  }
};

// With 1 gold the press is refused and changes neither offer nor purse. With 2 it goes through
// even though the shop is locked, and leaves 0.
TEST_F(HeroShopScreen, ARerollCostsTwoGoldLockedOrNot) {
  const ShopGrid first = HeroShop().GetShopSlotsValues();
  Click(shop + "Button_Reload");
  EXPECT_EQ(HeroShop().GetShopSlotsValues(), first);
  EXPECT_EQ(Own().gold, 1);

  Own().gold = 2;
  Click(shop + "Button_Lock");
  EXPECT_TRUE(Shown(shop + "Button_Lock/Image_CloseIcon"));
  Click(shop + "Button_Reload");
  EXPECT_NE(HeroShop().GetShopSlotsValues(), first);
  EXPECT_EQ(Text(gold), "0");
}

// The two presses together take 4 of the 7 gold. The odds have to move from 100% to 50% in the
// popup that is already open.
TEST_F(HeroShopScreen, TheOddsFollowALevelBoughtInTheOpenShop) {
  const std::string odds = shop + "Panel_Chance/Panel_Chance0/Text_ChancePercent";
  EXPECT_EQ(Text(odds), "100%");
  Own().gold = 7;
  Click(shop + "SafeArea_Panel/BuyPanel/Button_Buy");
  Click(shop + "SafeArea_Panel/BuyPanel/Button_Buy");
  EXPECT_EQ(Text(gold), "3");
  EXPECT_EQ(Text(playerPanel + "Text_Lv"), "4");
  EXPECT_EQ(Text(odds), "50%");
}

TEST_F(HeroShopScreen, OffersGlowByTheCopiesThatCouldBeHad) {
  StartWithOffer({{{13, 1}, {13, 1}, {15, 1}, {6, 1}, {6, 0}}});
  // The two 13s make a pair. The 6 for sale does not, because its twin is already sold.
  EXPECT_EQ(Glows(), "pp---");
  InHand(13);
  InHand(15, 1);
  OnBoard(6, {0, 0}, 2);
  // One 13 in hand and two on offer make three, hence "u" on both. The 15 in hand makes a pair
  // with the single offer, while the 6 placed on the board with a 2 adds nothing to its own.
  EXPECT_EQ(Glows(), "uup--");
}

/// A bought card still counts its hero's copies, so it glows with the pair that the copy it gave can still make.
TEST_F(HeroShopScreen, ABoughtCardGlowsAsItsHeroDoes) {
  StartWithOffer({{{13, 1}, {13, 1}, {15, 1}, {6, 1}, {20, 1}}});
  Own().gold = 20;
  Click(Offer(0));
  // One 13 is in hand and one still for sale, which makes two. Counting the sold card as well
  // would make three and wrongly give "u". The 15 bought next has no second copy anywhere and
  // stays plain.
  EXPECT_EQ(Glows(), "pp---");
  Click(Offer(2));
  EXPECT_EQ(Glows(), "pp---");
}

TEST_F(HeroShopScreen, APurchaseThatFreesPlacesByCombiningDoesNotCallTheHandFull) {
  StartWithOffer({{{13, 1}, {6, 1}, {6, 1}, {6, 1}, {6, 1}}});
  const std::string message = shop + "MessagePanel/BoardHandIsFullMessage";
  Own().gold = 2;
  InHand(guard);
  InHand(guard);
  FillHand();
  // The bought hero joins the two guards already in hand, so the hand ends up with fewer cards
  // than before and no message is due. The 6 bought next has nothing to combine with, and the
  // message appears.
  Click(Offer(0));
  EXPECT_FALSE(Shown(message));
  Step(0.1f);
  Click(Offer(1));
  EXPECT_TRUE(Shown(message));
}

TEST_F(HeroShopScreen, ARestoredOfferStandsThroughOneFreeRoll) {
  const ShopGrid saved{{{13, 1}, {15, 0}, {6, 1}, {23, 0}, {19, 1}}};
  StartWithOffer(saved);
  EXPECT_TRUE(Shown(Offer(1) + "/Image_Sold"));
  // The first free roll is used up by the restored offer and leaves it standing, sold places
  // included. Only the second draws new cards.
  HeroShop().RerallSlots(true);
  EXPECT_EQ(HeroShop().GetShopSlotsValues(), saved);
  HeroShop().RerallSlots(true);
  EXPECT_NE(HeroShop().GetShopSlotsValues(), saved);
}

TEST_F(HeroShopScreen, TheTutorialNeitherShowsNorUsesUpTheSavedOffer) {
  const ShopGrid saved{{{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}}};
  StartWithOffer(saved, true);
  for (int place = 0; place < 5; ++place) {
    EXPECT_EQ(HeroShop().GetShopSlotsValues()[place][0], Config::tutorialShopFirstWave[place]);
  }
  // The saved grid must still be whole after the tutorial's own cards were shown, so that a later
  // match can restore it.
  EXPECT_EQ(MM::DataManager().charactersToBuy(), saved);
}

TEST_F(HeroShopScreen, APressThatClosesItLeavesTheHeroBehindAlone) {
  const UnitPtr hero = OnBoard(guard, {3, 0});
  // With these two switched off they cannot catch the press, which then lands over the hero's
  // plate. It may close the shop but must neither open the hero's panel nor begin a drag.
  ObjectAt(shop + "Background")->SetActive(false);
  ObjectAt(shop + "Panel_Gold")->SetActive(false);
  Drag(Plate({3, 0}), Plate({3, 2}));
  EXPECT_FALSE(Shown(shop));
  EXPECT_FALSE(Shown(heroPanel));
  EXPECT_EQ(hero->coordPos, Cell(3, 0));
}

}  // namespace
}  // namespace game
