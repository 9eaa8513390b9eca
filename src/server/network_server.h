// The server on a port: HTTP and WebSockets, with TLS when given a certificate. It serves, on threads of its own,
// from construction to destruction.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "net/clock.h"
#include "server/accounts/account_budgets.h"
#include "server/accounts/fair_queue.h"
#include "server/log.h"
#include "server/rooms/hub.h"
#include "server/transport/budgets.h"

namespace server {

struct NetworkServerOptions {
  std::string listen = "127.0.0.1:0";  ///< HOST:PORT; port 0 takes a free one.
  std::filesystem::path dataFolder;
  std::filesystem::path cosmeticsFile;
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  /// On the server's clock; clients learn it when they connect. Raise it for a fast clock on a busy machine.
  net::Millis silenceLimit = Hub::usualSilenceLimit;
  RoomBudgets roomBudgets;
  TransportBudgets budgets;
  Log log = LogNothing;
  AccountBudgets accounts;
  /// For tests: what waits for the disk, for a password's hash, for a step of a TLS handshake and for a large channel
  /// message's parsing.
  FairQueue::Watch watchDisk;
  FairQueue::Watch watchPasswordChecks;
  FairQueue::Watch watchHandshakes;
  FairQueue::Watch watchParsing;
};

class NetworkServer {
 public:
  /// Throws `std::runtime_error`, with a line for the user, when it cannot serve.
  NetworkServer(const NetworkServerOptions& options, const net::Clock& clock);
  ~NetworkServer();

  /// What a client passes as `--server`, with the port that was taken.
  const std::string& Url() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace server
