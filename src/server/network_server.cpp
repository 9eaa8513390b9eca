/*
 * Ties the listener, the backend and the hub together and starts the listener only once all three
 * are built.
 */
#include "server/network_server.h"

#include "server/accounts/backend.h"
#include "server/transport/listener.h"

namespace server {

struct NetworkServer::Parts {
  Parts(const NetworkServerOptions& options, const net::Clock& clock)
      : listener(options, clock),
        backend(options.dataFolder, options.cosmeticsFile, clock, options.log, options.accounts, options.watchDisk,
                options.watchPasswordChecks),
        hub(backend.LoginTickets(), clock, options.silenceLimit, options.log, options.roomBudgets) {}

  // The order matters: the hub is built from the backend's tickets, and as members go in reverse,
  // it is destroyed before the backend.
  Listener listener;
  Backend backend;
  Hub hub;
};

NetworkServer::NetworkServer(const NetworkServerOptions& options, const net::Clock& clock)
    : parts(std::make_unique<Parts>(options, clock)) {
  parts->listener.Start(parts->backend, parts->hub);
}

// Stops the listener while the backend and the hub that it was given still exist.
NetworkServer::~NetworkServer() { parts->listener.Stop(); }

const std::string& NetworkServer::Url() const { return parts->listener.Url(); }

}  // namespace server
