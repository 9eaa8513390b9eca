// Owns the rooms, finds one for whoever asks, and passes a member's commands on to its room. Lives as long as the hub.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/allowance.h"
#include "server/rooms/room.h"
#include "server/rooms/room_budgets.h"
#include "server/rooms/waiting_rooms.h"

namespace server {

class Matchmaker {
 public:
  Matchmaker(const net::Clock& clock, const RoomBudgets& budgets, const Log& log, Outflow& sent);

  /// Throws `net::wire::Malformed` on a command that is unknown, unreadable or out of turn.
  void Handle(Visitor& visitor, const std::string& op, const net::wire::Json& command);

  /// Ends what has outlived its time.
  void Sweep();

 private:
  void HandleInLobby(Visitor& visitor, const std::string& op, const net::wire::Json& command);
  void Create(Visitor& visitor, const net::wire::Json& command);
  /// Or one client could fill the server, by starting and leaving room after room.
  void EndSurplusRoomsOf(const std::string& creator);
  void JoinRandom(Visitor& visitor, const net::wire::Json& command);
  /// The rooms that a random join names to be left out: those it has given up on, whose master never started.
  std::unordered_set<const Room*> Avoided(const net::wire::Json& command) const;
  void Rejoin(Visitor& visitor, const net::wire::Json& command);

  const net::Clock& clock;
  const RoomBudgets budgets;
  RoomLedger ledger;  ///< Before the rooms, which give back to it as they go.
  Allowance scans;
  std::unordered_map<std::string, std::unique_ptr<Room>> rooms;
  WaitingRooms unstarted;
};

}  // namespace server
