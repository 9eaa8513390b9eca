// Whose record a rule works on. Alone there is one, at `soloSeat`; online there is one for each seat.
#pragma once

#include "game/match/match_record.h"
#include "game/online/room_properties.h"

namespace game {

bool IsOnlineMatch();
/// `soloSeat` outside an online match.
int OwnSeat();
/// The seat whose board the camera shows; `soloSeat` outside an online match.
int WatchedSeat();
/// Always true alone.
bool IsWatchingOwnBoard();
/// The seats of the running match: all eight online, else `soloSeat`.
std::vector<int> Seats();

/// Throws for a seat that has no record. Like the two below, not for keeping.
MatchRecord& RecordOf(int seat);
MatchRecord& OwnRecord();
MatchRecord& WatchedRecord();

/// Online, sends the own record to the room with the action that changed it. Alone, nothing.
void ReportOwnAction(RoomProperties action);

}  // namespace game
