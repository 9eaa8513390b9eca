/*
 * Follows rewards from the moment they are reported, through the popup that offers them in the
 * menu, to the crowns the server pays. A test reports an achievement, a daily bonus or an advert,
 * then uses Offered to wait for the popup and Accept to claim it. Failures are made by cutting the
 * link before a claim, or by letting the claim arrive and losing its answer. StoredCrowns reloads
 * from the server, so the sums show what was really paid and not what the mirror believes.
 */
#include "game/services/rewards.h"
#include "game/core/i_state_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_online_manager.h"
#include "game/screens/menu/solo_game.h"
#include "game/services/account_test.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_ad_manager.h"

namespace game {
namespace {

const std::string offer = "Canvas/YouBoughtPopup/Panel_Back/Panel_Achieve/";
const std::string advertButton = "Canvas/MenuPage/Button_RewardedAds";

class Rewards : public AccountTest {
 protected:
  static IAchievementManager& Achievements() { return MM::AchievementManager(); }

  /// Waits for an offer, and answers with its name.
  std::string Offered() {
    Until(offer + "Buttom_Ok");
    Step(0.5f);
    return Text(offer + "Text_Name");
  }

  std::string Accept() {
    // The name is read before the press, because the popup may be gone afterwards.
    std::string name = Offered();
    Click(offer + "Buttom_Ok");
    Settle();
    return name;
  }

  bool OffersAnything() {
    // Gives up after 25, so a test that expects no offer runs through that whole wait, long enough
    // for a late one to show itself.
    return RunUntil([] { return Shown("Canvas/YouBoughtPopup"); }, 25);
  }

  /// The player is told, and left in peace until the server is back.
  void SitOutTheFailure() {
    Click("Canvas/MenuInfoPopup/Panel_Back/Panel/Buttom_Ok");
    EXPECT_FALSE(OffersAnything());
    Link().SetState(State::Working);
  }

  void EnterMatch() {
    StartNewSoloGame();
    Until("Canvas/GamePage");
  }

  void ReturnToMenu() {
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    Until("Canvas/MenuPage");
    Step(2);
  }
};

TEST_F(Rewards, AnAchievementPaysOnceForGood) {
  EXPECT_TRUE(Achievements().GetAchieve(AchieveName::READY_FOR_WAR));
  EXPECT_EQ(Accept(), "Ready for War");
  Achievements().CheckAchieve();
  // After the restart the achievement must be known from the account alone: GetAchieve refuses it,
  // and the 35 crowns of the single claim have not grown.
  Restart();
  Step(2);
  EXPECT_FALSE(Achievements().GetAchieve(AchieveName::READY_FOR_WAR));
  EXPECT_EQ(Backend().Crowns(), 35);
  EXPECT_EQ(Backend().ReadyForWar(), 5);
}

TEST_F(Rewards, AClaimThatFailsIsOfferedAgainAndPaysOnceWhetherOrNotItHadArrived) {
  Achievements().GetAchieve(AchieveName::WELL_READ);
  Link().SetState(State::Cut);
  Accept();
  SitOutTheFailure();
  EXPECT_EQ(Offered(), "Well-Read");

  // The first claim never reached the server. This one does, and only its answer is lost, so the
  // game has to offer the reward a third time. The total of 5 shows that the server paid it once.
  LoseAnswerTo([&] { Click(offer + "Buttom_Ok"); });
  SitOutTheFailure();
  EXPECT_EQ(Accept(), "Well-Read");
  EXPECT_EQ(StoredCrowns(), 5);
}

TEST_F(Rewards, AFailedClaimDoesNotPushOutARewardThatWaitsItsTurn) {
  Achievements().GetAchieve(AchieveName::WELL_READ);
  Link().SetState(State::Cut);
  Accept();
  Link().SetState(State::Working);
  Click("Canvas/MenuInfoPopup/Panel_Back/Panel/Buttom_Ok");
  // It falls due in the second between the next two offers.
  Step(reofferSeconds - 1.6f);
  // The failed Well-Read is due again 1.6 seconds from here, while these two are being offered.
  // The daily bonus goes first and is what the next press accepts. A Fresh Start must then still
  // have its turn before Well-Read returns.
  Achievements().GetAchieve(AchieveName::A_FRESH_START);
  Achievements().GetDaily(DailyName::SINGLE_PLAYER_DAILY_WIN);
  Click(offer + "Buttom_Ok");
  EXPECT_EQ(Accept(), "A Fresh Start");
  EXPECT_EQ(Accept(), "Well-Read");
}

TEST_F(Rewards, ThereIsOneDailyBonusAndItPaysByTheStatusAtAcceptance) {
  Achievements().GetDaily(DailyName::SINGLE_PLAYER_DAILY_WIN);
  // The status changes after the bonus was reported but before it is accepted, and the 6 crowns
  // paid are those of the new status. The second daily report brings no offer, since the day's
  // bonus is taken.
  MM::PlayerManager().Player().hasVipStatus = true;
  EXPECT_EQ(Accept(), "Single Player");
  Achievements().GetDaily(DailyName::MULTIPLAYER_DAILY_TOP4);
  EXPECT_FALSE(OffersAnything());
  EXPECT_EQ(StoredCrowns(), 6);
}

TEST_F(Rewards, WhatIsReportedInAMatchWaitsForTheMenuWithTheDailyBonusFirst) {
  EnterMatch();
  Achievements().GetAchieve(AchieveName::A_FRESH_START);
  Achievements().GetDaily(DailyName::MULTIPLAYER_DAILY_TOP4);
  ReturnToMenu();
  EXPECT_EQ(Accept(), "Multiplayer");
  // A Fresh Start is still unanswered when the next match begins, so it has to outlast a second
  // trip as well.
  EnterMatch();
  ReturnToMenu();
  EXPECT_EQ(Accept(), "A Fresh Start");
}

TEST_F(Rewards, AnOfferThatAMatchTakesAwayComesBack) {
  Achievements().GetAchieve(AchieveName::WELL_READ);
  Achievements().GetDaily(DailyName::MULTIPLAYER_DAILY_TOP4);
  // Each pass leaves for a match with an offer outstanding and expects it back in the menu, the
  // daily bonus first although it was reported last. The sum is 3 for the bonus and 5 for
  // Well-Read.
  for (const char* name : {"Multiplayer", "Well-Read"}) {
    EnterMatch();
    ReturnToMenu();
    EXPECT_EQ(Accept(), name);
  }
  EXPECT_EQ(StoredCrowns(), 8);
}

TEST_F(Rewards, ADateThatCouldNotBeFetchedComesWithTheNextReload) {
  Restart("StartLoading");
  Link().SetState(State::Cut);
  Step(3);
  // Without an answer the clock still stands near its minimum date. Once the link works, the load
  // on the way to the menu has to bring the real one.
  EXPECT_TRUE(Achievements().CurrentDateTime() < minimumDate + std::chrono::days(1));
  Link().SetState(State::Working);
  Until("Canvas/MenuPage");
  Settle();
  // Two days of slack cover any difference in time zone between the fetched date and the local
  // one.
  EXPECT_TRUE(Achievements().CurrentDateTime() > LocalNow() - std::chrono::days(2));
}

TEST_F(Rewards, AnAdvertPausesTheGameAndPaysOnlyWhenSeenOut) {
  Click(advertButton);
  // The advert is still running at this point, so closing it now pays nothing. The online
  // connection, down while it plays, has to come back.
  Step(4.5f);
  EXPECT_FALSE(MM::OnlineManager().IsConnected());
  Click("Canvas/Advert/Button_Close");
  EXPECT_FALSE(OffersAnything());
  EXPECT_TRUE(MM::OnlineManager().IsConnected());
  EXPECT_FALSE(MM::AdManager().IsADOpened);

  Click(advertButton);
  EXPECT_EQ(Accept(), "Rewarded Ads");
  EXPECT_EQ(Accept(), "Cultivating Crowns");
  Click(advertButton);
  EXPECT_EQ(Accept(), "Rewarded Ads");
  EXPECT_FALSE(OffersAnything());
  // Two adverts at 5 each and Cultivating Crowns at 10, which is offered only after the first.
  EXPECT_EQ(StoredCrowns(), 20);
}

TEST_F(Rewards, AnAdvertsRewardOutlastsAMatchAndALostAnswer) {
  Link().SetState(State::Cut);
  Click(advertButton);
  // Long enough for the advert to be seen out while the link is cut. Its reward then has to wait
  // through the match and appear in the menu.
  Step(6);
  EnterMatch();
  Link().SetState(State::Working);
  Step(5);
  ReturnToMenu();
  EXPECT_EQ(Offered(), "Rewarded Ads");

  LoseAnswerTo([&] { Click(offer + "Buttom_Ok"); });
  Link().SetState(State::Working);
  Click("Canvas/MenuInfoPopup/Panel_Back/Panel/Buttom_Ok");
  EXPECT_EQ(Accept(), "Cultivating Crowns");
  EXPECT_EQ(Accept(), "Rewarded Ads");
  // The advert's 5 and the achievement's 10. The claim whose answer was lost had already been
  // paid, so accepting Rewarded Ads again adds nothing.
  EXPECT_EQ(StoredCrowns(), 15);
}

}  // namespace
}  // namespace game
