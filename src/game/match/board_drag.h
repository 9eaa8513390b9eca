// The pointer on the board: a tap shows a unit, and a drag moves a hero to another cell or back to the hand.
// The match service keeps one, and steps it every frame of a match.
#pragma once

#include "game/battle/unit_types.h"
#include "game/core/engine_types.h"

namespace game {

class BoardDrag {
 public:
  /// While heroes may not be moved, one that is still held goes back to its cell.
  void Update(bool movesAllowed);
  /// Lets go of a held hero, on its own cell.
  void PutBack();

 private:
  void CheckCharacterInfo() const;
  void GetCharacter();
  void FollowPointer();
  void ReleaseCharacter();

  UnitPtr _held;
  Vec2 _pickedUpAt{0};
  bool _hasMoved = false;
  /// The press under way began on a screen, so it means nothing to the board.
  bool _pressTakenByUi = false;
};

}  // namespace game
