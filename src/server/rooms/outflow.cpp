#include "server/rooms/outflow.h"

#include "net/wire_constants.h"
#include "server/refusal.h"

namespace server {
namespace {

constexpr const char* onChannel = "on your connection";
constexpr const char* forAccount = "for your account";

Limits Each(std::size_t perSecond) { return {.perAddress = perSecond}; }

}  // namespace

Outflow::Outflow(const RoomBudgets& budgets, const net::Clock& clock, const Log& log)
    : backlogShare(budgets.backlogShare),
      shareRefusals("room in what waits for a slow reader", clock, log),
      messagesByChannel("messages to others", Each(budgets.sentMessages.perChannel), clock, log, 1, onChannel),
      messagesByAddress("messages to others", Each(budgets.sentMessages.perAddress), clock, log),
      messagesByAccount("messages to others", Each(budgets.sentMessages.perAccount), clock, log, 1, forAccount),
      bytesByChannel("bytes to others", Each(budgets.sentBytes.perChannel), clock, log, 1, onChannel),
      bytesByAddress("bytes to others", Each(budgets.sentBytes.perAddress), clock, log),
      bytesByAccount("bytes to others", Each(budgets.sentBytes.perAccount), clock, log, 1, forAccount) {}

void Outflow::Require(const Visitor& sender) try {
  for (Allowance* allowance : {&messagesByChannel, &bytesByChannel}) allowance->Require(sender.channel);
  for (Allowance* allowance : {&messagesByAddress, &bytesByAddress}) allowance->Require(sender.address);
  for (Allowance* allowance : {&messagesByAccount, &bytesByAccount}) allowance->Require(sender.account.id);
} catch (const Refusal&) {
  sender.peer->Rest();
  throw;
}

void Outflow::Require(const Visitor& sender, std::size_t bytes, std::span<Peer* const> receivers) {
  Require(sender);
  for (const Peer* receiver : receivers) {
    if (!receiver->Reads()) continue;
    if (receiver->Relayed(sender.account.id) + bytes > backlogShare ||
        receiver->Relayed() + bytes > net::wire::maxBacklogBytes) {
      shareRefusals.Note(sender.address);
      Refuse(ErrorCode::OverBudget, "A player here is not keeping up. Try again soon");
    }
  }
}

void Outflow::Send(const Visitor& sender, const Message& message, std::span<Peer* const> receivers) {
  const std::size_t copies = receivers.size();
  const std::size_t bytes = copies * message->size();
  messagesByChannel.Spend(sender.channel, copies);
  messagesByAddress.Spend(sender.address, copies);
  messagesByAccount.Spend(sender.account.id, copies);
  bytesByChannel.Spend(sender.channel, bytes);
  bytesByAddress.Spend(sender.address, bytes);
  bytesByAccount.Spend(sender.account.id, bytes);
  for (Peer* receiver : receivers) receiver->Relay(message, sender.account.id);
}

}  // namespace server
