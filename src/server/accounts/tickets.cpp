/*
 * Issues random tickets and finds their holder again by hash. `byHash` answers the look-ups, while
 * `holders` keeps one current name for all of a holder's tickets, so a rename reaches them at
 * once.
 */
#include "server/accounts/tickets.h"

#include "server/secrets.h"

namespace server {
namespace {

constexpr std::chrono::hours lifetime{12};
constexpr std::chrono::minutes sweepInterval{10};
constexpr std::size_t ticketBytes = 32;
constexpr std::size_t maxTicketsPerHolder = 16;

}  // namespace

std::string Tickets::Issue(const Holder& holder) {
  std::string ticket = RandomHex(ticketBytes);
  const std::lock_guard lock(mutex);
  ForgetExpired();
  Held& held = holders[holder.id];
  held.name = holder.name;
  // Moves the holder's expiry to that of its newest ticket, so a holder outlives its tickets and
  // `holders.at` in `Check` finds it.
  held.expiry = clock.Now() + lifetime;
  held.hashes.push_back(HashSecret(ticket));
  byHash[held.hashes.back()] = {holder.id, held.expiry};
  // The 17th ticket pushes out the oldest, which stops working even if unexpired. A hash already
  // swept from `byHash` erases nothing.
  if (held.hashes.size() > maxTicketsPerHolder) {
    byHash.erase(held.hashes.front());
    held.hashes.pop_front();
  }
  return ticket;
}

std::optional<Holder> Tickets::Check(const std::string& ticket) const {
  const std::string hash = HashSecret(ticket);
  const std::lock_guard lock(mutex);
  const auto found = byHash.find(hash);
  // Expiry is tested here too, since sweeps are at least ten minutes apart and run only when a
  // ticket is issued.
  if (found == byHash.end() || clock.Now() >= found->second.expiry) return std::nullopt;
  return Holder{found->second.holderId, holders.at(found->second.holderId).name};
}

void Tickets::Rename(const Holder& holder) {
  const std::lock_guard lock(mutex);
  if (const auto found = holders.find(holder.id); found != holders.end()) found->second.name = holder.name;
}

std::string Tickets::NameOf(const Holder& holder) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(holder.id);
  return found == holders.end() ? holder.name : found->second.name;
}

void Tickets::ForgetExpired() {
  const net::Millis now = clock.Now();
  if (now < nextSweep) return;
  nextSweep = now + sweepInterval;
  const auto expired = [&](const auto& entry) { return now >= entry.second.expiry; };
  std::erase_if(byHash, expired);
  std::erase_if(holders, expired);
}

}  // namespace server
