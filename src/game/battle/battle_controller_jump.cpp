// The jump with which a rogue, bat or stone guardian joins the fight: behind the farthest opponent that has room.
#include <algorithm>

#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"

namespace game {
namespace {

/// Behind the opponent, else beside it, else diagonally behind it; `noCell` when none of these is free.
Cell FindLandingCell(const Gamefield& board, Cell from, Cell opponent) {
  // Without a direction there is no "behind".
  if (from == opponent) return noCell;
  const Cell d = StepTowards(from, opponent);
  using Offsets = std::array<Cell, 5>;
  const Offsets offsets =
      d.y != 0 ? Offsets{d, {-1, 0}, {1, 0}, {1, d.y}, {-1, d.y}} : Offsets{d, {0, 1}, {0, -1}, {d.x, 1}, {d.x, -1}};
  // With the opponent on (2, 5) and d = (0, 1), the cells tried are (2, 6), (1, 5), (3, 5), (3, 6)
  // and (1, 6), in this order.
  for (const Cell offset : offsets) {
    if (board.IsFree(opponent + offset)) return opponent + offset;
  }
  return noCell;
}

UnitList OpponentsFarthestFirst(const CharacterData& unit, const UnitList& all) {
  UnitList opponents;
  std::ranges::copy_if(all, std::back_inserter(opponents),
                       [&](const UnitPtr& other) { return other->isEnemy != unit.isEnemy; });
  // Squared distances sort like real ones and stay whole numbers: (3, 1) gives 10 and comes before
  // (2, 2) with 8. Equally far opponents keep their order in the list.
  std::ranges::stable_sort(opponents, std::greater(), [&](const UnitPtr& other) {
    const Cell apart = other->coordPos - unit.coordPos;
    return apart.x * apart.x + apart.y * apart.y;
  });
  return opponents;
}

}  // namespace

// On true, Decide goes on in the same frame, from the new cell if the unit has just jumped. With
// no room near any opponent the answer is false, and a later call searches again once the wait is
// over.
bool BattleController::CheckRogueMovementEffect(CharacterData& unit) {
  RogueMoovementController& wait = *unit.Controller().rogueMovementController;
  if (wait.isActionWas) return true;
  if (wait.Wait()) return false;

  const UnitList opponents = OpponentsFarthestFirst(unit, _allCharactrers);
  for (const UnitPtr& opponent : opponents) {
    const Cell landingCell = FindLandingCell(*_gamefield, unit.coordPos, opponent->coordPos);
    if (landingCell == noCell) continue;
    RogueAction(unit, opponents, landingCell);
    return true;
  }
  wait.isActionWas = false;
  return false;
}

void BattleController::RogueAction(CharacterData& unit, const UnitList& enemies, Cell landingCell) {
  // Dropped, so that Decide picks the nearest opponent as seen from the landing cell.
  unit.target = {};
  _gamefield->MoveUnit(unit, landingCell);
  unit.Controller().PlaceAt(_gamefield->GetCellPosition(landingCell));
  for (const UnitPtr& enemy : enemies) {
    // Whoever was after the jumper would now chase it across the board; without a target it looks
    // for the nearest opponent at its next decision.
    if (enemy->target.Pointer() == &unit) enemy->target = {};
  }
}

}  // namespace game
