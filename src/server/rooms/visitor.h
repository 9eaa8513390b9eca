// Somebody at the other end of a channel. The hub owns it from the channel's opening to its end, and takes it out of
// its room before it goes.
#pragma once

#include <set>
#include <string>

#include "net/clock.h"
#include "net/disconnect_cause.h"
#include "net/wire.h"
#include "server/accounts/tickets.h"
#include "server/rooms/peer.h"

namespace server {

class Room;

inline Message Encode(const net::wire::Json& message) {
  return std::make_shared<const std::string>(net::wire::Print(message));
}

struct Visitor {
  enum class Service { Unknown, Rooms, Chat };

  void Send(const net::wire::Json& message) const { peer->Send(Encode(message)); }
  /// As `Peer::Answer`.
  void Answer(const net::wire::Json& message) const { peer->Answer(Encode(message)); }

  /// Nothing that it sends counts from here on.
  void Dismiss(net::DisconnectCause cause) {
    Send({{"op", "goodbye"}, {"cause", cause}});
    peer->Close();
    dismissed = true;
  }

  std::shared_ptr<Peer> peer;
  std::string address;  ///< Of the host it connects from, which budgets count by.
  net::Millis heardAt{};
  Service service = Service::Unknown;
  Holder account;
  Room* room = nullptr;
  bool dismissed = false;
  std::set<std::string> watched;  ///< Accounts, in the chat.
  std::string channel;            ///< Names the channel in budgets and in the log: its address and a number.
};

}  // namespace server
