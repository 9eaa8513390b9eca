/*
 * Steers the tutorial's fights by overwriting health, mana and damage of the units and by stopping
 * time. The battle calls in at four moments: when it is built, at the start of a frame, when an
 * attack starts and once it is judged. The first and last ask whether this is the tutorial, the
 * other two go by its phase. Time is only ever stopped here, not set running again.
 */
#include "game/battle/battle_tutorial.h"

#include <algorithm>

#include "engine/base/console.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_data.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/tutorial.h"
#include "game/screens/menu/tutorial_page.h"

namespace game::tutorial {
namespace {

constexpr float startingHealth = 1000;
constexpr float lowHealth = 200;
constexpr float rescuedHealth = 300;
constexpr float nearlyFullMana = 90;
/// What the enemies are left with when the first fight is to be won.
constexpr float beatenHealth = 50;
constexpr std::size_t beatenEnemies = 2;
// The second fight is to be lost, with a pause just before.
constexpr float overwhelmingDamage = 200;
constexpr float pauseBelowHealth = 100;

void SteerSecondFight(const BattleController& battle) {
  const int step = GetUIClass<TutorialPage>()->TwentyIndex();
  if (step > 1) return;
  const auto isNearlyBeaten = [](const UnitPtr& unit) { return unit->CurrentHealth() < pauseBelowHealth; };
  // This repeats at each call while the step is 0, so the page has to move on before time can run
  // again.
  if (step == 0 && std::ranges::all_of(battle.GetPlayer(), isNearlyBeaten)) Time::SetScale(0);
  // Set anew each frame, which also covers enemies that join during the fight.
  for (const UnitPtr& enemy : battle.GetEnemies()) enemy->damage = overwhelmingDamage;
}

}  // namespace

void OnBattleStart(const BattleController& battle) {
  if (!MM::GameManager().IsTutorial()) return;
  for (const UnitPtr& unit : battle.GetAllCharacters()) {
    unit->maxHealth = startingHealth;
    unit->SetCurrentHealth(startingHealth);
  }
}

void OnFrameStart(const BattleController& battle) {
  const int phase = TutorialPhase();
  if (phase == skillLesson && !battle.GetPlayer().empty()) battle.GetPlayer().front()->SetCurrentMana(fullMana);
  if (phase == secondBattleEnds) SteerSecondFight(battle);
}

void OnAttackStart(const BattleController& battle, CharacterData& attacker) {
  const int phase = TutorialPhase();
  if (phase < attacksLesson || phase > firstBattleEnds || battle.GetPlayer().empty()) return;
  CharacterData& hero = *battle.GetPlayer().front();

  const CharacterData& endangered = phase == firstBattleEnds ? hero : attacker;
  if (endangered.CurrentHealth() < lowHealth) attacker.SetCurrentHealth(rescuedHealth);

  if (phase == attacksLesson) hero.SetCurrentMana(0);
  // The pause comes with the mana one point short of full, whatever it was from 90 upwards.
  if (phase == manaLesson && hero.CurrentMana() >= nearlyFullMana) {
    hero.SetCurrentMana(fullMana - 1);
    Time::SetScale(0);
  }
  if (phase == skillLesson) hero.SetCurrentMana(fullMana);
  if (phase != firstBattleEnds) return;
  const UnitList& enemies = battle.GetEnemies();
  // The first two enemies, or fewer if the side is smaller. The fallen are left out, as new health
  // would raise them again.
  for (std::size_t i = 0; i < std::min(beatenEnemies, enemies.size()); ++i) {
    if (enemies[i]->IsAlive()) enemies[i]->SetCurrentHealth(beatenHealth);
  }
}

void OnJudged(const BattleController& battle) {
  if (battle.Result() != RoundResult::LOSE || !MM::GameManager().IsTutorial()) return;
  // Writes one line for each unit still in the fight, so three remaining enemies give three lines.
  for (std::size_t i = 0; i < battle.GetAllCharacters().size(); ++i) engine::console::Log("ENEMY WIN");
}

}  // namespace game::tutorial
