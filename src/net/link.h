// The way to a server: it carries requests and channels of messages, and knows nothing of their meaning.
// A link is owned by one client and outlives its channels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace net {

struct Request {
  std::string target;  ///< Path and query.
  std::string ticket;
  std::string body;  ///< Empty for a GET.
};

struct Response {
  static constexpr int unreachable = 0;
  static constexpr int ok = 200;

  int status = unreachable;
  std::string body;  ///< When unreachable: the reason, if a player can do something about it.
};

/// An ordered, reliable stream of messages in both directions. Destroying it closes it, after what was sent.
class Channel {
 public:
  virtual ~Channel() = default;

  /// May be called at once: messages wait until the channel is open.
  virtual void Send(std::string message) = 0;
};

struct ChannelHandlers {
  std::function<void(std::string_view message)> onMessage;
  std::function<void()> onClosed;  ///< Also when it never opened. Nothing follows.
};

/// Handlers are called on any thread, possibly inside the call that caused them, and possibly just after their
/// channel was destroyed. They only hand over what they get.
class Link {
 public:
  using ResponseHandler = std::function<void(Response)>;

  virtual ~Link() = default;

  virtual void Send(Request request, ResponseHandler onResponse) = 0;
  virtual std::unique_ptr<Channel> OpenChannel(ChannelHandlers handlers) = 0;

  /// Once a frame, for a link that has no thread of its own.
  virtual void Poll() {}
};

}  // namespace net
