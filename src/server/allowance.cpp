#include "server/allowance.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/refusal.h"

namespace server {
namespace {

/// Addresses whose allowance is full again are forgotten beyond this many.
constexpr std::size_t keptAddresses = 4096;

}  // namespace

Allowance::Allowance(std::string what, Limits perSecond, const net::Clock& clock, Log log, int burstSeconds,
                     std::string whose)
    : what(what),
      burstSeconds(burstSeconds),
      whose(std::move(whose)),
      perSecond(perSecond),
      clock(clock),
      refusals(std::move(what), clock, std::move(log)) {
  total.amount = Full(perSecond.total);
  total.at = clock.Now();
}

void Allowance::Refill(Left& left, std::size_t perSecond, net::Millis now) const {
  const double seconds = std::chrono::duration<double>(now - left.at).count();
  left.amount = std::min(Full(perSecond), left.amount + seconds * static_cast<double>(perSecond));
  left.at = now;
}

void Allowance::Require(const std::string& address) {
  if (perSecond.perAddress == Limits::none && perSecond.total == Limits::none) return;
  const std::lock_guard lock(mutex);
  const net::Millis now = clock.Now();
  std::string refusal;
  if (const auto found = byAddress.find(address); found != byAddress.end()) {
    Refill(found->second, perSecond.perAddress, now);
    if (found->second.amount <= 0) refusal = fmt::format("Too many {} {}. Try again soon", what, whose);
  }
  Refill(total, perSecond.total, now);
  if (refusal.empty() && total.amount <= 0) refusal = fmt::format("The server has too many {}. Try again soon", what);
  if (refusal.empty()) return;
  refusals.Note(address);
  Refuse(ErrorCode::OverBudget, std::move(refusal));
}

bool Allowance::Allows(const std::string& address) {
  if (perSecond.perAddress == Limits::none && perSecond.total == Limits::none) return true;
  const std::lock_guard lock(mutex);
  const net::Millis now = clock.Now();
  double left = Full(perSecond.perAddress);
  if (const auto found = byAddress.find(address); found != byAddress.end()) {
    Refill(found->second, perSecond.perAddress, now);
    left = found->second.amount;
  }
  Refill(total, perSecond.total, now);
  return left > 0 && (total.amount > 0 || left >= Full(perSecond.perAddress) / 2);
}

void Allowance::Spend(const std::string& address, std::size_t amount) {
  if (perSecond.perAddress == Limits::none && perSecond.total == Limits::none) return;
  const std::lock_guard lock(mutex);
  const net::Millis now = clock.Now();
  const auto found = byAddress.try_emplace(address, Left{Full(perSecond.perAddress), now}).first;
  Refill(found->second, perSecond.perAddress, now);
  found->second.amount -= static_cast<double>(amount);
  Refill(total, perSecond.total, now);
  total.amount -= static_cast<double>(amount);
  if (byAddress.size() > keptAddresses) {
    std::erase_if(byAddress, [&](const auto& entry) {
      Left left = entry.second;
      Refill(left, perSecond.perAddress, now);
      return left.amount >= Full(perSecond.perAddress);
    });
  }
}

}  // namespace server
