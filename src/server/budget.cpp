/*
 * Counts what is held by address, by account and in total, and refuses whatever would pass a
 * limit. `Take` checks all the limits before it changes a count, so a refusal leaves nothing to
 * undo, and `Give` lowers the same counts again. Refusals go through `RefusalLog`, which has a
 * lock of its own.
 */
#include "server/budget.h"

#include <fmt/format.h>

#include "server/refusal.h"

namespace server {
namespace {

std::size_t Find(const std::unordered_map<std::string, std::size_t>& held, const std::string& key) {
  const auto found = held.find(key);
  return found == held.end() ? 0 : found->second;
}

bool Exceeds(std::size_t held, std::size_t amount, std::size_t limit) {
  // Avoids `held + amount`, which could wrap around. With a limit of 10 and an amount of 3, 7 held
  // still fits and 8 does not. The first test keeps the subtraction from going below zero.
  return amount > limit || held > limit - amount;
}

void Lower(std::unordered_map<std::string, std::size_t>& held, const std::string& key, std::size_t amount) {
  const auto found = held.find(key);
  if (found == held.end()) return;
  // Entries that reach zero are removed, so the maps hold only keys that hold something. Giving
  // back more than is held stops at zero.
  if (found->second <= amount) {
    held.erase(found);
  } else {
    found->second -= amount;
  }
}

}  // namespace

RefusalLog::RefusalLog(std::string what, const net::Clock& clock, Log log)
    : what(std::move(what)), clock(clock), log(std::move(log)) {}

void RefusalLog::Note(const std::string& address) {
  const std::lock_guard lock(mutex);
  const auto now = clock.Now();
  const std::size_t count = refusals[address].Count(now);
  // Zero means that this refusal gets no line of its own; it is counted towards a later one.
  if (count == 0) return;
  // Runs under the lock, so the log function must not call back into this object.
  log(count == 1 ? fmt::format("refused {} to {}", what, address)
                 : fmt::format("refused {} to {}, {} times since the last such line", what, address, count));
  // Addresses that stopped long ago are forgotten, so the log's own memory stays small.
  if (refusals.size() > 4096) std::erase_if(refusals, [&](const auto& entry) { return entry.second.Idle(now); });
}

Budget::Budget(std::string what, Limits limits, const net::Clock& clock, Log log)
    : what(what), limits(limits), refusals(std::move(what), clock, std::move(log)) {}

void Budget::Take(const std::string& address, const std::string& account, std::size_t amount) {
  const std::lock_guard lock(mutex);
  auto refusal = Check(address, account, amount);
  if (!refusal.empty()) {
    refusals.Note(address);
    Refuse(ErrorCode::OverBudget, std::move(refusal));
  }
  total += amount;
  byAddress[address] += amount;
  if (!account.empty()) byAccount[account] += amount;
}

bool Budget::TryTake(const std::string& address, const std::string& account, std::size_t amount) {
  // Goes through `Take`, so a refusal is logged here too. Other exceptions pass through.
  try {
    Take(address, account, amount);
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

void Budget::Give(const std::string& address, const std::string& account, std::size_t amount) {
  const std::lock_guard lock(mutex);
  // Clamped, as an unsigned total would otherwise wrap to a huge number and block every later
  // take.
  total -= std::min(total, amount);
  Lower(byAddress, address, amount);
  if (!account.empty()) Lower(byAccount, account, amount);
}

void Budget::LogRefusal(const std::string& address) { refusals.Note(address); }

std::size_t Budget::Held() const {
  const std::lock_guard lock(mutex);
  return total;
}

std::size_t Budget::HeldBy(const std::string& address) const {
  const std::lock_guard lock(mutex);
  return Find(byAddress, address);
}

// The caller must hold the mutex, which cannot be locked twice. The address is tested first, then
// the account, then the total, and the first limit reached decides the message.
std::string Budget::Check(const std::string& address, const std::string& account, std::size_t amount) const {
  if (Exceeds(Find(byAddress, address), amount, limits.perAddress))
    return fmt::format("Too many {} from your address", what);
  if (!account.empty() && Exceeds(Find(byAccount, account), amount, limits.perAccount)) {
    return fmt::format("Too many {} for your account", what);
  }
  if (Exceeds(total, amount, limits.total)) return fmt::format("The server holds too many {}. Try again later", what);
  return {};
}

}  // namespace server
