/*
 * Carries out what the tutorial's phases do to the running match: glows, shop fading, gold,
 * experience, changes of game phase and the ends of both fights. EnterPhase does the work that
 * belongs to the start of a phase, and the smaller functions are single steps for a caller to
 * trigger. No state is kept here: the page, the shop and the battle are looked up on each call,
 * and a function whose lookup fails does nothing.
 */
#include "game/screens/menu/tutorial_script.h"

#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/config/config.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/combine.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/tutorial.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/shop_popup.h"
#include "game/services/i_achievement_manager.h"

namespace game::tutorial {
namespace {

// Taken from the front of the scripted shop wave, so CombineCopies follows the config if that hero
// changes.
constexpr int firstHeroId = Config::tutorialShopFirstWave.front();
constexpr int goldForSecondHero = 2;

/// As the game page numbers them.
enum Glow { goldGlow, levelGlow, expGlow, healthGlow };

// Showing and hiding both act on the unit at the front of the board, so the glow goes out only if
// the same unit still stands there.
void ShowManaGlow(GamePage& page, bool shown) {
  const UnitList& board = MM::PlayerManager().Player().PlayerBoardCharacters();
  if (board.empty()) return;
  board.front()->Controller().characterBar.ShowManaGlow(shown);
  if (shown) page.OpenCharacterInfoHandler(board.front());
}

}  // namespace

void EnterPhase(int phase) {
  auto* page = GetUIClass<GamePage>();
  auto* shop = GetUIClass<ShopPopup>();
  // Both are required even by phases that use neither, so a missing one skips the whole phase,
  // gold and battle changes included.
  if (!page || !shop) return;
  IGameManager& match = MM::GameManager();
  Player& player = MM::PlayerManager().Player();

  switch (phase) {
    case handLesson: shop->ActiveFade(true); break;
    case attacksLesson: match.UpdatePhase(GamePhase::BATTLE); break;
    case manaLesson: ShowManaGlow(*page, true); break;
    case skillLesson:
      ShowManaGlow(*page, false);
      Time::SetScale(1);
      break;
    case incomeLesson:
      shop->ActiveFade(false);
      page->ShowTutorGlow(goldGlow, true);
      page->ShowTutorGlow(levelGlow, true);
      player.AddExpPoint(1);
      break;
    case buyTwoCopies:
      // With the shop closed the whole step is skipped: the glows stay as they are and no new
      // round starts.
      if (!shop->CheckIsActive()) break;
      page->ShowTutorGlow(goldGlow, false);
      page->ShowTutorGlow(levelGlow, false);
      page->ShowTutorGlow(expGlow, true);
      match.UpdatePhase(GamePhase::SHOP);
      match.StartNextRound();
      break;
    case combine:
      shop->ActiveFade(true);
      HideExpGlow();
      break;
    case buySecondHero:
      // SetGold takes the total, so the grant is added to what the player holds: 3 becomes 5.
      player.SetGold(player.Gold() + goldForSecondHero);
      page->SetAllData({.gold = true, .round = true, .mobType = true, .heroesCount = true});
      match.UpdatePhase(GamePhase::SHOP);
      break;
    case secondPlacement: player.ClearPlayersHand(); break;
    case secondBattleEnds:
      match.StartBattle();
      match.UpdatePhase(GamePhase::BATTLE);
      break;
    case matchEnds:
      shop->ActiveFade(true);
      page->ShowTutorGlow(healthGlow, false);
      // Granted on reaching this phase, whatever the outcome of the fight.
      MM::AchievementManager().GetAchieve(AchieveName::A_FRESH_START);
      match.EndBattle();
      break;
    default: break;
  }
}

void HideExpGlow() {
  if (auto* page = GetUIClass<GamePage>()) page->ShowTutorGlow(expGlow, false);
}

void CloseShop() {
  if (auto* shop = GetUIClass<ShopPopup>()) shop->OnClickCloseButtonEvent();
}

void EndFirstBattle() {
  const BattleController* battle = MM::GameManager().GetBattleController(soloSeat);
  // The size check covers the two fixed indices below. With fewer than two enemies none is felled
  // and the wait for the shop is not shortened.
  if (!battle || battle->GetEnemies().size() < 2) return;
  battle->GetEnemies()[0]->SetCurrentHealth(0);
  battle->GetEnemies()[1]->SetCurrentHealth(0);
  MM::GameManager().SpeedupIsWaitShop();
}

void CombineCopies() {
  auto* page = GetUIClass<GamePage>();
  if (!page) return;
  CheckCardForUpgrade(firstHeroId, 0, copiesToCombine);
  page->ClearAllSlots();
}

void LoseSecondBattle() {
  const BattleController* battle = MM::GameManager().GetBattleController(soloSeat);
  if (!battle) return;
  for (const UnitPtr& unit : battle->GetPlayer()) unit->SetCurrentHealth(0);
}

}  // namespace game::tutorial
