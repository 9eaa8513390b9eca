// Who fights whom. Pure rules, which the master applies to the room's records as it writes a phase.
#pragma once

#include "game/online/room_state.h"

namespace game {

/// Gives every living seat the one whose line-up it meets next, or the creeps. A seat is the opponent of at most one
/// other, and meets everybody before it meets anybody again, as far as that can be arranged.
void SetOpponentIndex(RoomRecords& records);

/// Gives every living seat the line-up that it has been paired with.
void SetEnemies(RoomRecords& records);

}  // namespace game
