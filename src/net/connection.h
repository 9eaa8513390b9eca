// What rooms and chat have in common: a channel that is opened with the login's ticket, kept alive, and timed out.
// Lives as long as its `Client`, through any number of connections.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "net/disconnect_cause.h"
#include "net/requests.h"

namespace net {

class Connection {
 public:
  Connection(std::string service, Link& link, Requests& requests, const Clock& clock);

  /// Does nothing while connected or connecting.
  void Open();
  void Close();
  bool IsOpen() const { return state == State::Open; }

  /// Dropped unless open.
  void Send(const wire::Json& message);

  std::int32_t ServerTimestamp() const;

  /// The two halves of a poll: what arrives after `Collect` waits for the next.
  void Collect();
  void Deliver();

  std::function<void()> onOpened;
  /// Throwing `wire::Malformed` ends the connection.
  std::function<void(const std::string& op, const wire::Json& message)> onMessage;
  std::function<void(DisconnectCause)> onClosed;

 private:
  enum class State { Closed, Greeting, Renewing, Open };
  using Arrival = std::optional<std::string>;  ///< Empty for the channel's end.

  void Greet();
  void Handle(const wire::Json& message);
  void HandleGoodbye(DisconnectCause cause);
  void KeepAlive();
  void SetServerTime(std::int32_t timestamp);
  void DropChannel();
  void Fail(DisconnectCause cause);

  const std::string service;
  Link& link;
  Requests& requests;
  const Clock& clock;

  State state = State::Closed;
  std::unique_ptr<Channel> channel;
  std::shared_ptr<Mailbox<Arrival>> mailbox;
  std::deque<Arrival> arrived;
  int closesToAnnounce = 0;
  int closesDue = 0;
  bool renewed = false;
  std::string accountId;

  Millis silenceLimit{};
  Millis askedAt{};  ///< When the last greeting or ping went out.
  Millis heardAt{};
  bool awaitingAnswer = false;
  Millis quickestRoundTrip{};
  Millis serverAhead{};
};

}  // namespace net
