// What the port lets one address, and all of them together, make it hold: descriptors, and the memory of requests
// and messages that are still arriving; and what they may make its network thread do each second. The times are real
// time, whatever the server's clock does; the rates go by the server's clock.
#pragma once

#include <chrono>

#include "server/budget.h"

namespace server {

struct TransportBudgets {
  static constexpr std::size_t megabyte = 1024 * 1024;

  /// Eight players behind one address use about thirty, with the ones that a rejoin leaves closing.
  Limits connections{.perAddress = 512, .total = 16'000};
  /// Bytes of requests and channel messages that have begun to arrive and are not complete.
  Limits pendingBytes{.perAddress = 16 * megabyte, .total = 512 * megabyte};
  /// Bytes that wait for clients that read slowly, or not at all; each channel may let 4 MB pile up besides.
  Limits unsentBytes{.perAddress = 32 * megabyte, .total = 512 * megabyte};
  /// From connecting, or from the last answer, to a request's last header line; a client reuses an idle connection
  /// for 15 seconds at most.
  std::chrono::seconds headerTime{20};
  /// From a request's headers, or a channel message's first bytes, to its last byte.
  std::chrono::seconds bodyTime{30};
  /// Descriptors that connections never take, for the database, the log and the listening socket.
  std::size_t spareFiles = 128;

  /// Connections opened each second; beyond it the newest is closed at once. A game's client opens three, and
  /// reopens them after a loss of the network.
  Limits newConnections{.perAddress = 32, .total = 4'000};
  /// Bytes read each second, and requests and channel messages; beyond it the server reads nothing more from the
  /// address until its allowance has grown again. Once the total is spent, the addresses that sent little go on.
  Limits receivedBytes{.perAddress = megabyte, .total = 64 * megabyte};
  Limits messages{.perAddress = 500, .total = 50'000};
  /// How many seconds' worth of each rate may come at once.
  static constexpr int connectionBurstSeconds = 4;
  static constexpr int receivedBurstSeconds = 4;
  static constexpr int messageBurstSeconds = 2;
  /// Threads that take the connections waiting on the port. Connecting costs a client about what taking and resetting
  /// the connection costs the server, so a few hosts outran one thread: the kernel's queue filled, and an honest
  /// newcomer waited behind four thousand connections or was dropped. With more than one, connections that come
  /// together may reach the network thread in another order.
  int acceptingThreads = 2;
  /// Threads for the steps of TLS handshakes, each of which may sign with the key. They take the addresses in turn.
  int handshakeThreads = 2;
  /// Threads that parse the channel messages over `parsedAsideBytes`, which take the addresses in turn; so a stream of
  /// large messages from many hosts holds up neither the network thread nor another's large message for long.
  int parseThreads = 1;
  /// What is smaller is parsed at once, on the network thread, where handing it over would cost about as much; a
  /// chat line of more than a few words, and the game's larger writes and notices, are parsed aside. So what one
  /// address has parsed on the network thread is at most this much for each of its messages a second: a crowd of
  /// hosts saying lines just short of a larger bound took the network thread whole.
  static constexpr std::size_t parsedAsideBytes = 1024;
  /// TLS handshakes whose signature waits or is being made; beyond it a new connection is closed at once. Eight
  /// players behind one address who reconnect together make 24, half of it. In all, the connections bound them: a total
  /// of its own would let a crowd of hosts lock out another's login, where the threads' turns keep it near.
  Limits handshakes{.perAddress = 48};
};

}  // namespace server
