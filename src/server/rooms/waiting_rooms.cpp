/*
 * Files each lobby's rooms under their creator's address and ranks the addresses, so that a search
 * meets the small holders first. `Add` and `Remove` both go through `Update`, which keeps ranks
 * and lists in step, while `places` remembers where a room was filed. `Find` changes nothing and
 * checks the waiting time itself, so it need not follow a sweep.
 */
#include "server/rooms/waiting_rooms.h"

#include <algorithm>

#include "server/rooms/room.h"

namespace server {

WaitingRooms::WaitingRooms(std::size_t perAddress, net::Millis offeredFor, const net::Clock& clock)
    : perAddress(perAddress), offeredFor(offeredFor), clock(clock) {}

template <class Change>
void WaitingRooms::Update(const std::string& lobby, const std::string& address, Change change) {
  Lobby& rooms = lobbies[lobby];
  std::vector<Waiting>& waiting = rooms.byAddress[address];
  // The rank is built from the list's size and first serial, so it must go before either changes.
  // Rooms 3 and 7 give (2, 3, address); without room 3 that becomes (1, 7, address).
  if (!waiting.empty()) rooms.order.erase({waiting.size(), waiting.front().serial, address});
  change(waiting);
  if (!waiting.empty()) {
    rooms.order.emplace(waiting.size(), waiting.front().serial, address);
    return;
  }
  rooms.byAddress.erase(address);
  if (rooms.byAddress.empty()) lobbies.erase(lobby);
}

void WaitingRooms::Add(Room& room, const std::string& address) {
  if (!places.try_emplace(&room, Place{room.Lobby(), address}).second) return;
  Update(room.Lobby(), address, [&](std::vector<Waiting>& waiting) {
    waiting.push_back({&room, ++serials, clock.Now()});
  });
}

void WaitingRooms::Remove(const Room& room) {
  const auto place = places.find(&room);
  if (place == places.end()) return;
  Update(place->second.lobby, place->second.address, [&](std::vector<Waiting>& waiting) {
    std::erase_if(waiting, [&](const Waiting& entry) { return entry.room == &room; });
  });
  places.erase(place);
}

void WaitingRooms::RemoveOverdue() {
  const net::Millis now = clock.Now();
  std::vector<const Room*> overdue;
  for (const auto& [name, lobby] : lobbies) {
    for (const auto& [address, waiting] : lobby.byAddress) {
      for (const Waiting& entry : waiting) {
        if (!IsOverdue(entry, now)) break;
        overdue.push_back(entry.room);
      }
    }
  }
  // Only now, as `Remove` erases from the maps and lists walked above.
  for (const Room* room : overdue) Remove(*room);
}

Room* WaitingRooms::Find(const std::string& lobby, const std::function<Look(Room&)>& look) const {
  const auto rooms = lobbies.find(lobby);
  if (rooms == lobbies.end()) return nullptr;
  const net::Millis now = clock.Now();
  for (const auto& [held, oldest, address] : rooms->second.order) {
    // Never misses, as an address has a rank only while it has rooms.
    const std::vector<Waiting>& waiting = rooms->second.byAddress.find(address)->second;
    // Oldest first, so those that have waited too long since the last sweep come first.
    auto entry = std::ranges::partition_point(waiting, [&](const Waiting& room) { return IsOverdue(room, now); });
    // A skipped room uses up none of the allowance. `look` must not add or remove rooms, which
    // would upset this walk.
    for (std::size_t passed = 0; entry != waiting.end() && passed < perAddress; ++entry) {
      switch (look(*entry->room)) {
        case Look::Take: return entry->room;
        case Look::Stop: return nullptr;
        case Look::Pass: ++passed; break;
        case Look::Skip: break;
      }
    }
  }
  return nullptr;
}

}  // namespace server
