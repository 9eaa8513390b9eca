// The room's raised events. Nothing depends on them: each becomes a notice on a seat's row of the players list.
#pragma once

#include <optional>

#include "game/online/i_online_manager.h"
#include "game/screens/match/seat_notice.h"

namespace game {

struct EventNotice {
  int seat = 0;
  SeatNotice notice;
};

/// Nothing for an event that is not the game's, or not sound.
std::optional<EventNotice> NoticeOf(const net::RoomEvent& event, const SeatRecords& records);

}  // namespace game
