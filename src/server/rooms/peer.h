// A link's end of one channel, as the hub sees it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "net/clock.h"
#include "server/rooms/inflow.h"

namespace server {

/// One text, shared by all who receive it.
using Message = std::shared_ptr<const std::string>;

/// Neither call may reach back into the hub.
class Peer {
 public:
  virtual ~Peer() = default;

  /// The server's own answer or notice.
  virtual void Send(const Message& message) = 0;
  /// An answer that is in no order with the rest, such as a pong: it may go ahead of what waits.
  virtual void Answer(const Message& message) { Send(message); }
  /// What another client made the server send here, counted as `sender`'s share of what waits for this one.
  virtual void Relay(const Message& message, const std::string& /*sender*/) { Send(message); }
  /// Bytes relayed here from `sender` that wait to be sent, and from all senders.
  virtual std::size_t Relayed(const std::string& /*sender*/) const { return 0; }
  virtual std::size_t Relayed() const { return 0; }
  /// False once bytes have waited long for the client without its taking any: a client that does not read, which is
  /// dropped rather than spared.
  virtual bool Reads() const { return true; }
  /// Reads nothing more from the client for a while: it has sent beyond its allowance, and what it sends meanwhile
  /// would cost the server as much to refuse.
  virtual void Rest() {}
  /// After what was sent.
  virtual void Close() = 0;
  /// When the latest bytes from the client came, a message's first parts and what waits to be read too, if the link
  /// knows.
  virtual std::optional<net::Millis> LastArrival() const { return std::nullopt; }

  /// What others have lately made the server send here, and how often what this one sent was refused for its
  /// receivers, which `Outflow` keeps.
  Inflow inflow;
  Rebuffs rebuffs;
};

}  // namespace server
