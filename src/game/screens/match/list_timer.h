// The animation of one combine: the used cards empty, and their glows fly to the copy that stays.
// The game page keeps it until it has finished.
#pragma once

#include "game/battle/unit_types.h"
#include "game/core/game_timer.h"

namespace game {

class PlayerHandPanel;

class ListTimer {
 public:
  /// The copy that stays comes first, then those used up; null stands for a copy on the board.
  explicit ListTimer(UnitList copies);

  void Update(PlayerHandPanel& hand);
  bool IsFinished() const { return !timer.IsTimerOn(); }

 private:
  void AnimateCombination(const PlayerHandPanel& hand) const;
  void ClearSlotsData(PlayerHandPanel& hand) const;

  UnitList compareList;
  GameTimer timer;
};

}  // namespace game
