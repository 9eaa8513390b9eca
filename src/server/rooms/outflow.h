// What a client makes the server send to others: rooms' events and notices, and chat. The sender pays for each copy,
// in messages and bytes, from the allowances of its channel, its address and its account; and each copy must fit in
// the sender's share of what waits for its receiver, so that no receiver is dropped for what others send it, and in
// what the receiver may be sent each second by all together, so that a crowd of senders holds up neither its own
// answers nor the network thread.
#pragma once

#include <span>

#include "server/allowance.h"
#include "server/rooms/room_budgets.h"
#include "server/rooms/visitor.h"

namespace server {

class Outflow {
 public:
  Outflow(const RoomBudgets& budgets, const net::Clock& clock, const Log& log);

  /// Throws a `Refusal` when the sender has spent its allowance, and lets its channel rest.
  void Require(const Visitor& sender);
  /// Whom a message goes to: all of a room, or receivers that the sender chose, such as the account it chats with.
  enum class Aim { All, Chosen };
  /// After `Require`, throws when a receiver that reads could not take `bytes` more within the sender's share, or has
  /// been sent its allowance lately. A sender over its share of that rests too; one refused as others sent too much
  /// does not, unless it is refused again and again for receivers that it chose: a member that writes to its whole
  /// room goes on reading whatever others make of one of its members.
  void RequireShares(const Visitor& sender, std::size_t bytes, std::span<Peer* const> receivers, Aim aim);
  /// Charges the sender for every copy, whether or not it was required first: a departure, say, goes out all the
  /// same.
  void Send(const Visitor& sender, const Message& message, std::span<Peer* const> receivers);

 private:
  const std::size_t backlogShare;
  const InflowRates received;
  const net::Clock& clock;
  RefusalLog shareRefusals, inflowRefusals;
  /// Of messages and bytes, counted together.
  Allowance byChannel, byAddress, byAccount;
};

}  // namespace server
