// The rooms whose match has not started, in the order that a random join looks at them: by the address of their
// creators, those that hold fewest first, so that a few hosts that hold many rooms leave the others in sight.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "net/clock.h"

namespace server {

class Room;

class WaitingRooms {
 public:
  /// What a random join makes of a room: one that could take nobody, or is left out, counts for nothing.
  enum class Look { Skip, Pass, Take, Stop };

  /// A random join looks at no more than `perAddress` rooms of the address that created them, and at none that has
  /// waited for `offeredFor` since it was created: a room whose master runs the game has started long before.
  WaitingRooms(std::size_t perAddress, net::Millis offeredFor, const net::Clock& clock);

  void Add(Room& room, const std::string& address);
  void Remove(const Room& room);
  template <class Gone>
  void RemoveIf(Gone gone);
  /// Forgets the rooms that have waited too long to be offered again.
  void RemoveOverdue();

  /// Hands `look` the rooms of `lobby`, address by address, the addresses that hold fewer rooms first, then the one
  /// whose room has waited longest; an address's rooms oldest first, until `look` has passed `perAddress` of them.
  /// Answers the room that `look` takes, or none.
  Room* Find(const std::string& lobby, const std::function<Look(Room&)>& look) const;

 private:
  struct Waiting {
    Room* room;
    std::uint64_t serial;  ///< Orders rooms created within one tick of the clock.
    net::Millis since;
  };
  /// Rooms held, the serial of the oldest, the address.
  using Rank = std::tuple<std::size_t, std::uint64_t, std::string>;
  struct Lobby {
    std::map<std::string, std::vector<Waiting>, std::less<>> byAddress;  ///< Each oldest first.
    std::set<Rank> order;
  };
  struct Place {
    std::string lobby;
    std::string address;
  };

  /// Changes the rooms of `address` by `change`, keeping the order, and forgets an address or lobby left empty.
  template <class Change>
  void Update(const std::string& lobby, const std::string& address, Change change);
  bool IsOverdue(const Waiting& waiting, net::Millis now) const { return now - waiting.since >= offeredFor; }

  const std::size_t perAddress;
  const net::Millis offeredFor;
  const net::Clock& clock;
  std::uint64_t serials = 0;
  std::map<std::string, Lobby, std::less<>> lobbies;
  std::unordered_map<const Room*, Place> places;
};

template <class Gone>
void WaitingRooms::RemoveIf(Gone gone) {
  std::vector<const Room*> leaving;
  for (const auto& [room, place] : places) {
    if (gone(*room)) leaving.push_back(room);
  }
  for (const Room* room : leaving) Remove(*room);
}

}  // namespace server
