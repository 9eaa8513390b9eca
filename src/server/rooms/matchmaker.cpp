/*
 * Passes a command on to the visitor's room or, outside one, creates, finds or rejoins a room. The
 * map owns the rooms, while unstarted lists those that a random join may find, so a room must
 * leave that list before it is erased from the map. Refusals are caught here and answered to the
 * client, while malformed commands go up to the caller. Sweep has to be called regularly to drop
 * expired members and rooms that have run out.
 */
#include "server/rooms/matchmaker.h"

#include <ranges>

#include "server/refusal.h"
#include "server/rooms/filter.h"
#include "server/secrets.h"

namespace server {
namespace {

using net::wire::Field;
using net::wire::Json;
using net::wire::Malformed;
using net::wire::Text;

constexpr std::size_t maxDesertedRoomsPerCreator = 4;
constexpr std::size_t roomNameBytes = 16;
/// Of a write that a room refused, the keys go back, so that the writer knows which write it was; the values stay.
constexpr std::size_t maxRefusedKeys = 64;
constexpr std::size_t maxRefusedKeyBytes = 64;

// All or nothing: with more than 64 keys, or one key over 64 bytes, the object comes back empty,
// as some of the keys would name a different write.
Json RefusedKeys(const Json& command) {
  Json keys = Json::object();
  const auto values = command.find("values");
  if (values == command.end() || !values->is_object() || values->size() > maxRefusedKeys) return keys;
  for (const auto& [key, value] : values->items()) {
    if (key.size() > maxRefusedKeyBytes) return Json::object();
    keys[key] = "";
  }
  return keys;
}

void HandleInRoom(Room& room, Visitor& visitor, const std::string& op, const Json& command) try {
  if (op == "write") {
    room.Write(visitor, Field<net::Properties>(command, "values"), Field<net::Properties>(command, "expected"));
  } else if (op == "start") {
    room.Start(visitor, Field<net::Properties>(command, "values"), Field<net::WriteRules>(command, "rules"));
  } else if (op == "raise") {
    room.Raise(visitor, Field<net::RoomEvent>(command, "event"), Field<std::vector<int>>(command, "receivers"));
  } else if (op == "shortenTtl") {
    room.ShortenEmptyTtl(visitor, net::Millis(Field<int>(command, "ms")));
  } else {
    throw Malformed("not a command for a room");
  }
} catch (const Refusal& refusal) {
  visitor.Send({{"op", "refused"}, {"values", RefusedKeys(command)}, {"error", refusal.error}});
}

}  // namespace

Matchmaker::Matchmaker(const net::Clock& clock, const RoomBudgets& budgets, const Log& log, Outflow& sent)
    : clock(clock),
      budgets(budgets),
      ledger{.rooms = {"rooms", budgets.rooms, clock, log},
             .propertyBytes = {"bytes of room properties", budgets.propertyBytes, clock, log},
             .sent = sent},
      scans("random joins", budgets.scannedBytesPerSecond, clock, log),
      unstarted(budgets.roomsScannedPerAddress, budgets.RoomOfferedFor(), clock) {}

void Matchmaker::Handle(Visitor& visitor, const std::string& op, const Json& command) {
  if (op == "leave") {
    // Answered before the room is left, since leaving clears visitor.room, which wasInRoom reads.
    // A visitor in no room is answered too, with false.
    visitor.Send({{"op", "left"}, {"wasInRoom", visitor.room != nullptr}});
    if (visitor.room) visitor.room->Leave(visitor);
  } else if (op == "lobby") {
    visitor.Send({{"op", "lobby"}});
  } else if (visitor.room) {
    HandleInRoom(*visitor.room, visitor, op, command);
  } else {
    HandleInLobby(visitor, op, command);
  }
}

void Matchmaker::HandleInLobby(Visitor& visitor, const std::string& op, const Json& command) try {
  // Each way in is told to the room's members.
  if (op == "create" || op == "joinRandom" || op == "rejoin") ledger.sent.Require(visitor);
  if (op == "create") return Create(visitor, command);
  if (op == "joinRandom") return JoinRandom(visitor, command);
  if (op == "rejoin") return Rejoin(visitor, command);
  throw Malformed("not a command for a lobby");
} catch (const Refusal& refusal) {
  visitor.Send({{"op", op + "Failed"}, {"error", refusal.error}});
}

void Matchmaker::Create(Visitor& visitor, const Json& command) {
  EndSurplusRoomsOf(visitor.account.id);
  // Random, so that no name comes again, even after a restart.
  const std::string name = RandomHex(roomNameBytes);
  auto room = std::make_unique<Room>(name, Text(command, "lobby"), Field<net::RoomOptions>(command, "options"), visitor,
                                     ledger, clock);
  // Until the last line only this function owns the room: if Admit refuses the member's
  // properties, the room is destroyed and gives its charges back, and neither the list nor the map
  // has heard of it.
  room->Admit(visitor, Field<net::MemberProperties>(command, "own"));
  unstarted.Add(*room, visitor.address);
  rooms.emplace(name, std::move(room));
}

void Matchmaker::EndSurplusRoomsOf(const std::string& creator) {
  // Sorted by when the last member went; a multimap, because two rooms may be deserted in the same
  // millisecond. Of six such rooms the two oldest end and four stay.
  std::multimap<net::Millis, std::string> deserted;
  for (const auto& [name, room] : rooms) {
    if (const auto since = room->DesertedSince(); since && room->Creator() == creator) deserted.emplace(*since, name);
  }
  while (deserted.size() > maxDesertedRoomsPerCreator) {
    const std::string oldest = deserted.extract(deserted.begin()).mapped();
    unstarted.Remove(*rooms.at(oldest));
    rooms.erase(oldest);
  }
}

void Matchmaker::JoinRandom(Visitor& visitor, const Json& command) {
  const std::string lobby = Text(command, "lobby");
  const Filter filter(Text(command, "filter"));
  const std::unordered_set<const Room*> avoided = Avoided(command);
  scans.Require(visitor.address);
  // Bounded, so that no filter and no lobby holds the thread up for long.
  std::size_t scanned = 0;
  std::size_t bytesRead = 0;
  Room* found = unstarted.Find(lobby, [&](const Room& room) {
    // Rooms that are avoided or take no newcomer are skipped before the count, so they use up none
    // of the search's limits.
    if (avoided.contains(&room) || !room.TakesNewcomer(visitor.account.id)) return WaitingRooms::Look::Skip;
    // The bytes are checked before the filter reads a room, so the last room read may carry the
    // total past the limit.
    if (scanned == budgets.roomsScanned || bytesRead >= budgets.lobbyBytesScanned) return WaitingRooms::Look::Stop;
    ++scanned;
    return filter.Passes(room.Properties(), bytesRead) ? WaitingRooms::Look::Take : WaitingRooms::Look::Pass;
  });
  // Paid before the outcome is looked at, so a search that finds nothing is charged as well. Each
  // room looked at adds a fixed sum to the bytes read from it.
  scans.Spend(visitor.address, bytesRead + scanned * RoomBudgets::roomScanBytes);
  if (!found) Refuse(ErrorCode::NotFound, "No match found");
  found->Admit(visitor, Field<net::MemberProperties>(command, "own"));
}

std::unordered_set<const Room*> Matchmaker::Avoided(const Json& command) const {
  std::unordered_set<const Room*> avoided;
  const auto names = command.find("avoid");
  if (names == command.end()) return avoided;
  if (!names->is_array()) throw Malformed("bad field avoid");
  // Names past the limit are ignored, not refused, and so are names of rooms that have ended. The
  // pointers hold only for this search, as a later sweep may erase the rooms.
  for (const Json& name : *names | std::views::take(budgets.roomsAvoided)) {
    if (!name.is_string()) throw Malformed("bad field avoid");
    if (const auto room = rooms.find(name.get_ref<const std::string&>()); room != rooms.end()) {
      avoided.insert(room->second.get());
    }
  }
  return avoided;
}

void Matchmaker::Rejoin(Visitor& visitor, const Json& command) {
  const auto found = rooms.find(Text(command, "room"));
  // A room that has run out stays in the map until the next sweep, so it is asked here. The
  // account must still have its place, which it loses by leaving before the start or by staying
  // away too long.
  if (found == rooms.end() || found->second->HasRunOut() || !found->second->Lists(visitor.account.id)) {
    Refuse(ErrorCode::NotFound, "That match is over");
  }
  found->second->Admit(visitor, Field<net::MemberProperties>(command, "own"));
}

void Matchmaker::Sweep() {
  for (auto entry = rooms.begin(); entry != rooms.end();) {
    Room& room = *entry->second;
    // Comes before HasRunOut, since dropping the last absent member may be what ends the room.
    room.ExpireMembers();
    const bool over = room.HasRunOut();
    if (over) unstarted.Remove(room);
    entry = over ? rooms.erase(entry) : std::next(entry);
  }
  unstarted.RemoveIf([](const Room& room) { return room.Started(); });
  unstarted.RemoveOverdue();
}

}  // namespace server
