// What the port lets one address, and all of them together, make it hold: descriptors, and the memory of requests
// and messages that are still arriving. The times are real time, whatever the server's clock does.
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
};

}  // namespace server
