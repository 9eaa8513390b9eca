/*
 * Advances a timer and answers true on the call that reaches its limit, unless the tutorial holds
 * it.
 */
#include "game/core/game_timer.h"

#include "game/core/mm.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/screens/menu/tutorial_page.h"

namespace game {
namespace {

constexpr int firstBattleLesson = 8;
constexpr int timedLesson = 15;

bool IsHeldByTutorial() {
  if (!MM::GameManager().IsTutorial()) return false;
  auto* page = GetUIClass<TutorialPage>();
  if (!page || page->GetCurrentPhase() == timedLesson) return false;
  // Lesson 7 holds the timer in every phase, lesson 10 only while shopping.
  return page->GetCurrentPhase() < firstBattleLesson || MM::GameManager().GetCurrentPhase() == GamePhase::SHOP;
}

}  // namespace

bool GameTimer::CheckTimeEvent(float step, bool nocheck) {
  // With nocheck the tutorial's hold is ignored, but a timer switched off still stands.
  if (!_isTimerOn || (!nocheck && IsHeldByTutorial())) return false;
  _currentTime += step;
  if (!Time::Reached(_currentTime, _maxTime)) return false;
  // The overshoot is dropped: 40.2 of 40 restarts at 0.
  _currentTime = 0;
  return true;
}

}  // namespace game
