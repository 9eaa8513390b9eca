/*
 * Reads and advances the tutorial through its open page; in another match, or when GetUIClass
 * finds no page, the phase is -1 and advancing does nothing.
 */
#include "game/match/tutorial.h"

#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/screens/menu/tutorial_page.h"

namespace game {
namespace {

TutorialPage* RunningTutorial() { return MM::GameManager().IsTutorial() ? GetUIClass<TutorialPage>() : nullptr; }

}  // namespace

int TutorialPhase() {
  const TutorialPage* page = RunningTutorial();
  return page ? page->GetCurrentPhase() : -1;
}

void AdvanceTutorialTo(int phase) {
  if (TutorialPage* page = RunningTutorial()) page->OnClickSkipPanel(phase);
}

}  // namespace game
