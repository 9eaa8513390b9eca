#include "server/transport/hosts.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "server/refusal.h"

namespace server {
namespace {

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
  return std::min<std::size_t>(wanted, files.rlim_cur > kept ? files.rlim_cur - kept : 1);
}

Limits WithTotal(Limits limits, std::size_t total) {
  limits.total = total;
  return limits;
}

}  // namespace

Connection::Connection(Hosts& hosts, std::string address) : hosts(hosts), address(std::move(address)) {
  admitted = hosts.Admit(*this);
}

Connection::~Connection() { hosts.Leave(*this); }

std::optional<net::Error> Connection::HoldPending(std::size_t bytes) { return hosts.Hold(*this, bytes); }

Hosts::Hosts(const TransportBudgets& budgets, const net::Clock& clock, const Log& log)
    : connections(
          "connections",
          WithTotal(budgets.connections, DescriptorsForConnections(budgets.connections.total, budgets.spareFiles)),
          clock, log),
      pending("unfinished requests", budgets.pendingBytes, clock, log) {
  if (const std::size_t total = connections.Limit().total; total < budgets.connections.total) {
    log(fmt::format("the open-file limit allows only {} connections; raise it to serve more", total));
  }
}

bool Hosts::Admit(Connection& connection) {
  const std::string& address = connection.address;
  while (connections.Held() >= connections.Limit().total && MakeRoomFor(connections, address, 1)) {
  }
  if (!connections.TryTake(address, "")) return false;
  connection.serial = nextSerial++;
  connection.admitted = true;
  byAddress[address].emplace(connection.serial, &connection);
  return true;
}

void Hosts::Leave(Connection& connection) {
  if (!std::exchange(connection.admitted, false)) return;
  pending.Give(connection.address, "", std::exchange(connection.pending, 0));
  connections.Give(connection.address, "");
  const auto host = byAddress.find(connection.address);
  host->second.erase(connection.serial);
  if (host->second.empty()) byAddress.erase(host);
}

std::optional<net::Error> Hosts::Hold(Connection& connection, std::size_t bytes) {
  if (bytes <= connection.pending) {
    pending.Give(connection.address, "", connection.pending - bytes);
    connection.pending = bytes;
    return std::nullopt;
  }
  const std::size_t more = bytes - connection.pending;
  while (pending.Held() + more > pending.Limit().total && MakeRoomFor(pending, connection.address, more)) {
  }
  try {
    pending.Take(connection.address, "", more);
  } catch (const Refusal& refusal) {
    return refusal.error;
  }
  connection.pending = bytes;
  return std::nullopt;
}

bool Hosts::MakeRoom() {
  const auto heaviest = std::ranges::max_element(
      byAddress, [](const auto& one, const auto& other) { return one.second.size() < other.second.size(); });
  if (heaviest == byAddress.end()) return false;
  connections.LogRefusal(heaviest->first);
  Connection& newest = *heaviest->second.begin()->second;
  Leave(newest);
  newest.Cut();
  return true;
}

bool Hosts::MakeRoomFor(Budget& budget, const std::string& address, std::size_t amount) {
  const std::size_t own = budget.HeldBy(address);
  const std::string* heaviest = nullptr;
  std::size_t most = own + amount;
  for (const auto& [other, held] : byAddress) {
    if (other == address) continue;
    if (const std::size_t share = budget.HeldBy(other); share > most) {
      most = share;
      heaviest = &other;
    }
  }
  if (!heaviest) return false;
  const Newest& theirs = byAddress.at(*heaviest);
  const bool counted = &budget == &pending;
  const auto victim =
      std::ranges::find_if(theirs, [&](const auto& entry) { return !counted || entry.second->pending > 0; });
  if (victim == theirs.end()) return false;
  budget.LogRefusal(*heaviest);
  Connection& cut = *victim->second;
  Leave(cut);
  cut.Cut();
  return true;
}

}  // namespace server
