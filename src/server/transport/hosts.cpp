/*
 * Shares out connections, held bytes and reading among client addresses. A Connection enters the
 * books through Admit in its constructor and leaves them through Leave, when it is destroyed or
 * cut to make room. In between, Hold keeps its bytes within a budget, and Received spends its
 * address's rate, which decides whether ReadWhenAllowed reads now or parks the read for Tick.
 * Admit and Hold call MakeRoomFor until the budget has room or no other address holds enough more.
 */
#include "server/transport/hosts.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "server/refusal.h"

namespace server {
namespace {

// Includes the descriptor that listing the directory itself opens; 0 when the directory cannot be
// opened.
std::size_t OpenFiles() {
  std::error_code unknown;
  const auto open = std::filesystem::directory_iterator("/proc/self/fd", unknown);
  return unknown ? 0 : static_cast<std::size_t>(std::distance(open, {}));
}

/// What the process may open, less what is open already and what it keeps for itself.
std::size_t DescriptorsForConnections(std::size_t wanted, std::size_t spare) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
  const std::size_t kept = OpenFiles() + spare;
  // With a limit of 1024, 20 files open and 64 spare, 940 connections remain. Once what is kept
  // reaches the limit the answer is 1, as the unsigned subtraction would wrap.
  return std::min<std::size_t>(wanted, files.rlim_cur > kept ? files.rlim_cur - kept : 1);
}

Limits WithTotal(Limits limits, std::size_t total) {
  limits.total = total;
  return limits;
}

}  // namespace

// Admit stores a pointer to this object before the derived part exists, so nothing may call Cut on
// it until construction ends.
Connection::Connection(Hosts& hosts, std::string address) : hosts(hosts), address(std::move(address)) {
  admitted = hosts.Admit(*this);
}

Connection::~Connection() { hosts.Leave(*this); }

std::optional<net::Error> Connection::Hold(Bytes kind, std::size_t bytes) { return hosts.Hold(*this, kind, bytes); }

void Connection::Received(std::size_t bytes, std::size_t messages) {
  mayReadOn = !hosts.received.Spend(address, {bytes, messages});
}

void Connection::ReadWhenAllowed(std::function<void()> read) {
  // Once held back, the address is looked at again, as its allowance may have grown since. Else what was found as the
  // last bytes were counted saves a look: were it old, one more read would come, and be counted as any other.
  if (std::exchange(mayReadOn, false) || hosts.MayRead(address, true)) return read();
  hosts.waiting[address].push_back(std::move(read));
}

// The order of `bytes` must follow the enum Connection::Bytes, whose values index it.
Hosts::Hosts(const TransportBudgets& budgets, const net::Clock& clock, const Log& log)
    : connections(
          "connections",
          WithTotal(budgets.connections, DescriptorsForConnections(budgets.connections.total, budgets.spareFiles)),
          clock, log),
      bytes{Budget("unfinished requests", budgets.pendingBytes, clock, log),
            Budget("bytes unsent to clients that do not read", budgets.unsentBytes, clock, log)},
      newConnections("new connections", budgets.newConnections, clock, log, TransportBudgets::connectionBurstSeconds),
      received({{"bytes beyond the rate", budgets.receivedBytes, TransportBudgets::receivedBurstSeconds},
                {"messages beyond the rate", budgets.messages, TransportBudgets::messageBurstSeconds}},
               clock, log) {
  if (const std::size_t total = connections.Limit().total; total < budgets.connections.total) {
    log(fmt::format("the open-file limit allows only {} connections; raise it to serve more", total));
  }
}

bool Hosts::MayConnect(const std::string& address) {
  if (!newConnections.Allows(address)) {
    newConnections.LogRefusal(address);
    return false;
  }
  // Only an admitted attempt is spent; a refused one leaves the allowance as it was.
  newConnections.Spend(address, 1);
  return true;
}

bool Hosts::Admit(Connection& connection) {
  const std::string& address = connection.address;
  // Each pass cuts one connection, so the loop ends. With a total of 4, A holding 3 and B 1, a
  // newcomer from B would make 2, so A loses its newest; at 2 and 2 B would reach 3, and nobody is
  // cut.
  while (connections.Held() >= connections.Limit().total && MakeRoomFor(connections, std::nullopt, address, 1)) {
  }
  if (!connections.TryTake(address, "")) return false;
  connection.serial = nextSerial++;
  connection.admitted = true;
  byAddress[address].emplace(connection.serial, &connection);
  return true;
}

void Hosts::Leave(Connection& connection) {
  // A cut connection comes here again when it is destroyed; the flag keeps its share from being
  // given back twice.
  if (!std::exchange(connection.admitted, false)) return;
  for (std::size_t kind = 0; kind < bytes.size(); ++kind) {
    bytes[kind].Give(connection.address, "", std::exchange(connection.held[kind], 0));
  }
  connections.Give(connection.address, "");
  const auto host = byAddress.find(connection.address);
  host->second.erase(connection.serial);
  // No address stays with an empty map, which lets MakeRoom take the first entry unchecked.
  if (host->second.empty()) byAddress.erase(host);
}

std::optional<net::Error> Hosts::Hold(Connection& connection, Connection::Bytes kind, std::size_t amount) {
  std::size_t& held = connection.held[static_cast<std::size_t>(kind)];
  if (!connection.admitted || amount == held) return std::nullopt;
  Budget& budget = bytes[static_cast<std::size_t>(kind)];
  if (amount < held) {
    budget.Give(connection.address, "", held - amount);
    held = amount;
    return std::nullopt;
  }
  // `amount` replaces what is held: going from 300 to 1000 takes 700 more. If that is refused, the
  // 300 stay held.
  const std::size_t more = amount - held;
  while (budget.Held() + more > budget.Limit().total && MakeRoomFor(budget, kind, connection.address, more)) {
  }
  try {
    budget.Take(connection.address, "", more);
  } catch (const Refusal& refusal) {
    return refusal.error;
  }
  held = amount;
  return std::nullopt;
}

bool Hosts::MayRead(const std::string& address, bool logWait) {
  const Allowance::Refused refused = received.Refusing(address);
  if (refused && logWait) received.LogRefusal(address, *refused);
  return !refused;
}

void Hosts::Tick() {
  std::vector<std::function<void()>> ready;
  std::erase_if(waiting, [&](auto& entry) {
    if (!MayRead(entry.first, false)) return false;
    std::ranges::move(entry.second, std::back_inserter(ready));
    return true;
  });
  // Run only after the sweep, as a read may park itself again and so change `waiting`.
  for (auto& read : ready) read();
}

void Hosts::Stop() { waiting.clear(); }

bool Hosts::MakeRoom() {
  const auto heaviest = std::ranges::max_element(
      byAddress, [](const auto& one, const auto& other) { return one.second.size() < other.second.size(); });
  if (heaviest == byAddress.end()) return false;
  connections.LogRefusal(heaviest->first);
  Connection& newest = *heaviest->second.begin()->second;
  // Leaving first frees its share at once, however long the object lives on.
  Leave(newest);
  newest.Cut();
  return true;
}

bool Hosts::MakeRoomFor(Budget& budget, std::optional<Connection::Bytes> kind, const std::string& address,
                        std::size_t amount) {
  const std::string* heaviest = nullptr;
  // Only a strictly larger holder is picked: if the asker would reach 500, an address with 500 is
  // spared and one with 501 is not.
  std::size_t most = budget.HeldBy(address) + amount;
  for (const auto& [other, held] : byAddress) {
    if (other == address) continue;
    if (const std::size_t share = budget.HeldBy(other); share > most) {
      most = share;
      heaviest = &other;
    }
  }
  if (!heaviest) return false;
  const Newest& theirs = byAddress.at(*heaviest);
  // Connections that hold none of this kind are passed over, as cutting them would free nothing.
  const auto victim = std::ranges::find_if(
      theirs, [&](const auto& entry) { return !kind || entry.second->held[static_cast<std::size_t>(*kind)] > 0; });
  if (victim == theirs.end()) return false;
  // Logged before Leave, which may erase the entry whose key `heaviest` points to.
  budget.LogRefusal(*heaviest);
  Connection& cut = *victim->second;
  Leave(cut);
  cut.Cut();
  return true;
}

}  // namespace server
