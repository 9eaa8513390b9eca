// What the clients of one address or account, and all of them together, may make the rooms hold.
#pragma once

#include <cstddef>

#include "server/budget.h"

namespace server {

struct RoomBudgets {
  /// A room of the game holds about 100 KB, and an account keeps at most five rooms: the one it is in and four
  /// deserted ones. So eight friends behind one address, playing match after match, stay far below these.
  Limits rooms{.perAddress = 64, .perAccount = 16, .total = 20'000};
  Limits propertyBytes{.perAddress = 32u << 20, .perAccount = 8u << 20, .total = std::size_t{2} << 30};
  /// What one `joinRandom` looks at, oldest room first: rooms of its lobby, and bytes of the values it tests.
  std::size_t roomsScanned = 1000;
  std::size_t lobbyBytesScanned = 4u << 20;
  /// What the random joins of one address, and of all, may read each second, each room looked at counting as
  /// `roomScanBytes`: one random join is short, but a stream of them from many channels would keep the network thread
  /// from everyone else. The matcher reads about a gigabyte a second.
  Limits scannedBytesPerSecond{.perAddress = 1u << 20, .total = 64u << 20};
  static constexpr std::size_t roomScanBytes = 64;

  /// For the server inside the game, which serves one player.
  static RoomBudgets Unbounded() {
    return {.rooms = {.total = 20'000},
            .propertyBytes = {},
            .roomsScanned = Limits::none,
            .lobbyBytesScanned = Limits::none,
            .scannedBytesPerSecond = {}};
  }
};

}  // namespace server
