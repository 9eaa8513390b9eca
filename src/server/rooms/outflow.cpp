/*
 * Checks and charges what it costs to send one client's message to others. A room's writes and
 * events go through Require, then RequireShares with the encoded size, then Send. The first two
 * charge nothing, so a refused message leaves the allowances unspent; Send charges and relays
 * without asking again, which is why entries and departures can use it alone.
 */
#include "server/rooms/outflow.h"

#include "net/wire_constants.h"
#include "server/refusal.h"

namespace server {
namespace {

constexpr const char* onChannel = "on your connection";
constexpr const char* forAccount = "for your account";

std::vector<Allowance::Rate> Rates(std::size_t messages, std::size_t bytes) {
  // The rate sits in perAddress for the channel and account allowances too: what they count by is
  // the key passed to Require and Spend.
  return {{"messages to others", {.perAddress = messages}}, {"bytes to others", {.perAddress = bytes}}};
}

}  // namespace

Outflow::Outflow(const RoomBudgets& budgets, const net::Clock& clock, const Log& log)
    : backlogShare(budgets.backlogShare),
      received(budgets.perReceiver),
      clock(clock),
      shareRefusals("room in what waits for a slow reader", clock, log),
      inflowRefusals("room in what one player is sent", clock, log),
      byChannel(Rates(budgets.sentMessages.perChannel, budgets.sentBytes.perChannel), clock, log, onChannel),
      byAddress(Rates(budgets.sentMessages.perAddress, budgets.sentBytes.perAddress), clock, log),
      byAccount(Rates(budgets.sentMessages.perAccount, budgets.sentBytes.perAccount), clock, log, forAccount) {}

void Outflow::Require(const Visitor& sender) try {
  byChannel.Require(sender.channel);
  byAddress.Require(sender.address);
  byAccount.Require(sender.account.id);
} catch (const Refusal&) {
  sender.peer->Rest();
  throw;
}

void Outflow::RequireShares(const Visitor& sender, std::size_t bytes, std::span<Peer* const> receivers, Aim aim) {
  const net::Millis now = clock.Now();
  // Refusals for a whole room are not counted. For chosen receivers the third within a second
  // counts as too many: refused at 0, 300 and 700 ms, the sender rests at 700, unless a send in
  // between cleared the count.
  const auto again = [&] { return aim == Aim::Chosen && sender.peer->rebuffs.Again(now); };
  for (Peer* receiver : receivers) {
    // A client that does not read cannot block the message for the others, though Send still
    // relays it a copy.
    if (!receiver->Reads()) continue;
    if (receiver->Relayed(sender.account.id) + bytes > backlogShare ||
        receiver->Relayed() + bytes > net::wire::maxBacklogBytes) {
      shareRefusals.Note(sender.address);
      if (again()) sender.peer->Rest();
      Refuse(ErrorCode::OverBudget, "A player here is not keeping up. Try again soon");
    }
    // What comes back to the sender's own channel is its own to bear.
    if (!received.Bound() || receiver == sender.peer.get()) continue;
    const Inflow::Verdict verdict = receiver->inflow.Takes(received, sender.account.id, now);
    if (verdict == Inflow::Verdict::Takes) continue;
    inflowRefusals.Note(sender.address);
    if (verdict == Inflow::Verdict::SenderOverShare || again()) sender.peer->Rest();
    Refuse(ErrorCode::OverBudget, "A player here is sent too much. Try again soon");
  }
}

void Outflow::Send(const Visitor& sender, const Message& message, std::span<Peer* const> receivers) {
  // A message of 200 bytes to three receivers costs 3 messages and 600 bytes, a copy to the sender
  // itself included.
  const Allowance::Amounts copies{receivers.size(), receivers.size() * message->size()};
  byChannel.Spend(sender.channel, copies);
  byAddress.Spend(sender.address, copies);
  byAccount.Spend(sender.account.id, copies);
  const net::Millis now = clock.Now();
  sender.peer->rebuffs.Forget();
  for (Peer* receiver : receivers) {
    if (received.Bound() && receiver != sender.peer.get()) {
      receiver->inflow.Spend(received, sender.account.id, message->size(), now);
    }
    receiver->Relay(message, sender.account.id);
  }
}

}  // namespace server
