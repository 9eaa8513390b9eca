// A link's end of one channel, as the hub sees it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/clock.h"

namespace server {

/// One text, shared by all who receive it.
using Message = std::shared_ptr<const std::string>;

/// Neither call may reach back into the hub.
class Peer {
 public:
  virtual ~Peer() = default;

  virtual void Send(const Message& message) = 0;
  /// After what was sent.
  virtual void Close() = 0;
  /// When the latest bytes from the client came, a message's first parts and what waits to be read too, if the link
  /// knows.
  virtual std::optional<net::Millis> LastArrival() const { return std::nullopt; }
};

}  // namespace server
