// The keys of a match's room, and the kinds of write to it. Both travel under their members' names.
#pragma once

#include "game/config/enum_names.h"

namespace game {

/// Each seat's record and the damage it has dealt; the room's own state, where VAWE is the round; then the markers
/// that name the action of a write. NONE is no key.
NAMED_ENUM(RoomProperties, int, P_0_CACH, P_1_CACH, P_2_CACH, P_3_CACH, P_4_CACH, P_5_CACH, P_6_CACH, P_7_CACH,
           P_0_DEALED_DMG, P_1_DEALED_DMG, P_2_DEALED_DMG, P_3_DEALED_DMG, P_4_DEALED_DMG, P_5_DEALED_DMG,
           P_6_DEALED_DMG, P_7_DEALED_DMG, PHASE, VAWE, PHASE_END, POOL, LEAVERS, PLAYER_BUY, PLAYER_SELL,
           PLAYER_REROLL, PLAYER_REROLL_CONFIRM, PLAYER_BUY_EXP, PLAYER_UPDATE_CHARS, PLAYER_END_FIGHT,
           PLAYER_UPDATE_GOLD, ROOM_UPDATE_TYPE, NONE)

NAMED_ENUM(RoomUpdateType, int, NONE, LOAD_SCENE, PLAYER_READY, CHANGE_PHASE, PLAYER_UPDATE_DATA, UPDATE_LEAVERS,
           UPDATE_DAMAGE)

}  // namespace game
