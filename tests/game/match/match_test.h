// A fixture in a new single-player match, with short ways to set it up and to play it.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/heroes.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/shop_popup.h"
#include "support/game_test.h"

namespace game {

// The static helpers look up the current match on each call, so they also work after a Restart,
// but not before SetUp has started the scene. A derived SetUp has to call this one first.
class MatchTest : public support::GameTest {
 protected:
  void SetUp() override { Start("Gameplay"); }

  static IGameManager& Match() { return MM::GameManager(); }
  static MatchRecord& Own() { return MM::PlayerManager().Player().solo; }
  static ShopPopup& HeroShop() { return *GetUIClass<ShopPopup>(); }
  static std::string Hand() { return Describe(Own().playerHandCharacters); }
  static std::string Board() { return Describe(Own().playerBoardCharacters); }

  // Goes past the shop, the gold and the board's limit. The returned pointer is the unit on the
  // board, so a test can watch it change.
  static UnitPtr OnBoard(int id, Cell cell, int star = 0) {
    UnitPtr hero = NewHero(id, star);
    Match().AddCharacterToField(hero, cell, true, soloSeat);
    return hero;
  }

  // The -1 names no place; the card lands in the first free one.
  static void InHand(int id, int star = 0) { GetUIClass<GamePage>()->SetCardToHand(NewHero(id, star), Vec2{0}, -1); }

  /// With heroes that combine with nothing.
  static void FillHand() {
    while (Own().HaveFreeSlots()) InHand(other, maxStar);
  }

  static void CloseShop() { MM::UIManager().HidePopup(UIElementEnum::POPUP_SHOP); }

  // A failed ASSERT leaves only this helper, so the calling test runs on with the failure
  // recorded.
  void RunUntilPhase(GamePhase phase) {
    ASSERT_TRUE(RunUntil([phase] { return Match().GetCurrentPhase() == phase; })) << NameOf(phase);
  }

  void StartFight() {
    Match().UpdatePhase(GamePhase::WAIT_BATTLE, 0);
    RunUntilPhase(GamePhase::BATTLE);
  }

  /// Fights until the pause after the battle. The losing side falls at once.
  void Decide(RoundResult result) {
    StartFight();
    const BattleController& battle = *Match().GetBattleController(soloSeat);
    // Any result but WIN fells the player's side, so DRAW would be played as a loss.
    for (const UnitPtr& unit : result == RoundResult::WIN ? battle.GetEnemies() : battle.GetPlayer()) {
      unit->SetCurrentHealth(0);
    }
    RunUntilPhase(GamePhase::WAIT_SHOP);
  }

  void PlayRound(RoundResult result) {
    Decide(result);
    // Waits for the pause to end and not for SHOP, because a match that is over goes to NONE
    // instead.
    ASSERT_TRUE(RunUntil([] { return Match().GetCurrentPhase() != GamePhase::WAIT_SHOP; }));
  }
};

}  // namespace game
