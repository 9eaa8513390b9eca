/*
 * Turns the outcome of a battle and changes of gold or experience into effects on the game page.
 * Each function looks the page up anew and changes no record.
 */
#include "game/match/settlement_view.h"

#include "game/battle/battle_controller.h"
#include "game/battle/character_data.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/economy.h"
#include "game/match/units.h"
#include "game/screens/match/game_page.h"

namespace game {

UnitList SurvivingEnemies(const BattleController& battle) {
  UnitList survivors;
  for (const UnitPtr& unit : battle.GetAllCharacters()) {
    if (unit->isEnemy && unit->IsAlive()) survivors.push_back(unit);
  }
  return survivors;
}

void ShowLoss(const UnitList& survivors, bool withShots) {
  auto* page = GetUIClass<GamePage>();
  if (!page) return;
  // An enemy whose model is gone sends no shot, but still counts in the damage below, which is
  // worked out from the full list.
  for (const UnitPtr& enemy : survivors) {
    const ObjectRef model = ModelOf(*enemy);
    if (withShots && model) page->AddDamagePrefab(model->Position() + model->Up());
  }
  page->SetDamageForPlayer(CalculateDamage(survivors));
}

void ShowGoldGain() {
  if (auto* page = GetUIClass<GamePage>()) page->GoldUpAnim();
}

void ShowExperience(int levelsGained) {
  auto* page = GetUIClass<GamePage>();
  if (!page) return;
  // Experience can grow without a new level, so the bar is refreshed either way.
  if (levelsGained > 0) {
    page->SetLevel();
    page->AnimateLvlUp();
  }
  page->SetExp();
}

}  // namespace game
