/*
 * Lets the rules of a match work on a record without knowing whether it is played alone or online.
 * The application state picks the seat, and the seat picks the record: soloSeat leads to the
 * player service, any other to the online manager's list.
 */
#include "game/match/seats.h"

#include <numeric>

#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_online_manager.h"

namespace game {

bool IsOnlineMatch() { return MM::StateManager().AppState() == ApplicationState::STATE_ONLINE_GAME; }

int OwnSeat() { return IsOnlineMatch() ? MM::OnlineManager().MyIndex() : soloSeat; }

int WatchedSeat() { return IsOnlineMatch() ? MM::OnlineManager().SelectedPlayerIndex() : soloSeat; }

bool IsWatchingOwnBoard() { return WatchedSeat() == OwnSeat(); }

std::vector<int> Seats() {
  if (!IsOnlineMatch()) return {soloSeat};
  // Seats are numbered from 0, so three players give 0, 1 and 2.
  std::vector<int> seats(MM::OnlineManager().PlayersData().size());
  std::iota(seats.begin(), seats.end(), 0);
  return seats;
}

MatchRecord& RecordOf(int seat) {
  if (seat == soloSeat) return MM::PlayerManager().Player().solo;
  return *MM::OnlineManager().PlayersData().at(seat);
}

MatchRecord& OwnRecord() { return RecordOf(OwnSeat()); }

MatchRecord& WatchedRecord() { return RecordOf(WatchedSeat()); }

void ReportOwnAction(RoomProperties action) {
  // OwnSeat answers soloSeat outside an online match, so this test also keeps solo play silent.
  if (const int seat = OwnSeat(); seat != soloSeat) MM::OnlineManager().UpdatePlayerData(action, seat);
}

}  // namespace game
