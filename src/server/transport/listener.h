// The port: it carries HTTP requests to the backend and WebSocket messages to the hub, on one thread of its own.
// Backend and hub hold on to its connections, so it is stopped before they go and destroyed after them.
#pragma once

#include <memory>
#include <string>

#include "server/network_server.h"

namespace server {

class Backend;

class Listener {
 public:
  /// Takes the port. Throws `std::runtime_error`, with a line for the user.
  Listener(const NetworkServerOptions& options, const net::Clock& clock);
  ~Listener();

  const std::string& Url() const;

  void Start(Backend& backend, Hub& hub);
  void Stop();

 private:
  class Port;
  std::unique_ptr<Port> port;
};

}  // namespace server
