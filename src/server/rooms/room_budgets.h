// What the clients of one address or account, and all of them together, may make the rooms hold.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "server/budget.h"
#include "server/rooms/inflow.h"

namespace server {

struct RoomBudgets {
  /// A room of the game holds about 100 KB, and an account keeps at most five rooms: the one it is in and four
  /// deserted ones. So eight friends behind one address, playing match after match, stay far below these.
  Limits rooms{.perAddress = 64, .perAccount = 16, .total = 20'000};
  Limits propertyBytes{.perAddress = 32u << 20, .perAccount = 8u << 20, .total = std::size_t{2} << 30};
  /// What one `joinRandom` looks at, oldest room first: rooms of its lobby, and bytes of the values it tests.
  std::size_t roomsScanned = 1000;
  std::size_t lobbyBytesScanned = 4u << 20;
  /// Of those, how many one creator's address may take, so that a few hosts holding many rooms that fit nobody, or
  /// whose master never starts, leave the others in sight. Eight friends behind one address who search at once open
  /// at most eight.
  std::size_t roomsScannedPerAddress = 16;
  /// How long a room that has not started is offered to random joins. The game fills its rooms with bots within 20 s.
  std::size_t roomOfferedSeconds = 60;
  /// Rooms that one random join may name to be left out. The game names at most 8.
  std::size_t roomsAvoided = 32;
  /// What the random joins of one address, and of all, may read each second, each room looked at counting as
  /// `roomScanBytes`: one random join is short, but a stream of them from many channels would keep the network thread
  /// from everyone else. The matcher reads about a gigabyte a second.
  Limits scannedBytesPerSecond{.perAddress = 1u << 20, .total = 64u << 20};
  static constexpr std::size_t roomScanBytes = 64;

  /// What one client may make the server send to others each second, each copy counted, with a second's worth as a
  /// burst: a room's events and notices of writes, joins and departures, and chat. Past it, it is refused, and its
  /// channel rests, until the allowance has grown again. The busiest second of the game's own online tests sends 28
  /// copies and 75 KB; with eight players in the room that is about 120 copies and 300 KB, and the largest notice, a
  /// phase change that carries every seat, about 35 KB to each member.
  struct Rates {
    std::size_t perChannel = Limits::none;
    std::size_t perAddress = Limits::none;
    std::size_t perAccount = Limits::none;
  };
  Rates sentMessages{.perChannel = 500, .perAddress = 2000, .perAccount = 500};
  Rates sentBytes{.perChannel = 1u << 20, .perAddress = 2u << 20, .perAccount = 1u << 20};
  /// What one account's messages may take of all that waits for one receiver. Beyond it, or beyond the 4 MB that may
  /// wait for it in all, the sender is refused until the receiver has read; so a receiver is dropped only for not
  /// reading at all. It holds thirty of the game's largest notices.
  std::size_t backlogShare = 1u << 20;
  /// What one connection may be sent each second by all others together, each copy counted, with two seconds' worth
  /// as a burst; each sender may take a quarter of it. Beyond it the sender is refused, and rests if it took its
  /// quarter, while a sender that has sent that connection less than half its quarter lately still goes for another
  /// burst's worth. Each member of a match of eight gets about 15 copies and 40 KB in its busiest second, the chat of
  /// friends less; the defaults are ten times that and more, and a sender's quarter of two seconds' worth holds
  /// fourteen of the largest notices.
  InflowRates perReceiver{.messages = 1000, .bytes = 1u << 20};
  /// Chat connections of one account; the oldest gives way to a new one. The game keeps one for each run.
  std::size_t chatChannelsPerAccount = 8;

  net::Millis RoomOfferedFor() const {
    const auto most =
        static_cast<std::size_t>(std::chrono::duration_cast<std::chrono::seconds>(net::Millis::max()).count());
    return std::chrono::seconds(
        static_cast<std::chrono::seconds::rep>(std::min<std::size_t>(roomOfferedSeconds, most)));
  }

  /// For the server inside the game, which serves one player.
  static RoomBudgets Unbounded() {
    return {.rooms = {.total = 20'000},
            .propertyBytes = {},
            .roomsScanned = Limits::none,
            .lobbyBytesScanned = Limits::none,
            .roomsScannedPerAddress = Limits::none,
            .roomOfferedSeconds = Limits::none,
            .roomsAvoided = Limits::none,
            .scannedBytesPerSecond = {},
            .sentMessages = {},
            .sentBytes = {},
            .backlogShare = Limits::none,
            .perReceiver = {},
            .chatChannelsPerAccount = Limits::none};
  }
};

}  // namespace server
