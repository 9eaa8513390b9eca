// A link's end of one channel, as the hub sees it.
#pragma once

#include <memory>
#include <string>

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
};

}  // namespace server
