/*
 * Keeps a balance for each address and for the total, which refills with time up to a cap. Callers
 * ask first, through `Require` or `Refusing`, and charge the real cost afterwards with `Spend`, so
 * a balance can go below zero and has to recover before more work passes. Balances are refilled
 * only when they are looked at, under the one mutex.
 */
#include "server/allowance.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ranges>

#include "server/refusal.h"

namespace server {
namespace {

/// Addresses whose allowance is full again are forgotten once there are more than this many.
constexpr std::size_t keptAddresses = 4096;

}  // namespace

Allowance::Allowance(std::string what, Limits perSecond, const net::Clock& clock, Log log, int burstSeconds,
                     std::string whose)
    : Allowance({{std::move(what), perSecond, burstSeconds}}, clock, std::move(log), std::move(whose)) {}

// The initializers read `this->rates` because the parameter of the same name has been moved from
// by then.
Allowance::Allowance(std::vector<Rate> rates, const net::Clock& clock, Log log, std::string whose)
    : rates(std::move(rates)),
      whose(std::move(whose)),
      unlimited(std::ranges::all_of(this->rates,
                                    [](const Rate& rate) {
                                      return rate.perSecond.perAddress == Limits::none &&
                                             rate.perSecond.total == Limits::none;
                                    })),
      clock(clock),
      sweepAt(keptAddresses) {
  if (this->rates.empty() || this->rates.size() > mostRates) throw std::logic_error("an allowance keeps 1 or 2 rates");
  // `RefusalLog` holds a mutex and cannot be moved, so the container must be one that builds
  // elements in place and leaves them there, as a deque does.
  for (const Rate& rate : this->rates) refusals.emplace_back(rate.what, clock, log);
  total = Full(&Limits::total, clock.Now());
}

Allowance::Left Allowance::Full(Side side, net::Millis now) const {
  Left full{.at = now};
  for (std::size_t rate = 0; rate < rates.size(); ++rate) full.amounts[rate] = Full(rate, side);
  return full;
}

void Allowance::Refill(Left& left, Side side, net::Millis now) const {
  const double seconds = std::chrono::duration<double>(now - left.at).count();
  for (std::size_t rate = 0; rate < rates.size(); ++rate) {
    const double perSecond = static_cast<double>(rates[rate].perSecond.*side);
    // With 100 a second and a burst of 2 seconds the cap is 200: a balance of -50 reaches 100
    // after 1.5 seconds and stops at 200 after 2.5.
    left.amounts[rate] = std::min(Full(rate, side), left.amounts[rate] + seconds * perSecond);
  }
  // Without this the same stretch of time would be credited again at the next refill.
  left.at = now;
}

Allowance::Refused Allowance::Refusing(const Left& own) const {
  for (std::size_t rate = 0; rate < rates.size(); ++rate) {
    const double left = own.amounts[rate];
    // With a full allowance of 100 and the total spent, an address with 50 left still goes and one
    // with 49 waits.
    if (left <= 0 || (total.amounts[rate] <= 0 && left < Full(rate, &Limits::perAddress) / 2)) return rate;
  }
  return std::nullopt;
}

void Allowance::Require(const std::string& address) {
  if (unlimited) return;
  const std::lock_guard lock(mutex);
  const net::Millis now = clock.Now();
  Refill(total, &Limits::total, now);
  const auto found = byAddress.find(address);
  if (found != byAddress.end()) Refill(found->second, &Limits::perAddress, now);
  // Stricter than `Refusing`: a spent total refuses even addresses that have used nothing. An
  // address without an entry counts as full.
  for (std::size_t rate = 0; rate < rates.size(); ++rate) {
    std::string refusal;
    if (found != byAddress.end() && found->second.amounts[rate] <= 0) {
      refusal = fmt::format("Too many {} {}. Try again soon", rates[rate].what, whose);
    } else if (total.amounts[rate] <= 0) {
      refusal = fmt::format("The server has too many {}. Try again soon", rates[rate].what);
    } else {
      continue;
    }
    refusals[rate].Note(address);
    Refuse(ErrorCode::OverBudget, std::move(refusal));
  }
}

Allowance::Refused Allowance::Refusing(const std::string& address) {
  if (unlimited) return std::nullopt;
  const std::lock_guard lock(mutex);
  const net::Millis now = clock.Now();
  Refill(total, &Limits::total, now);
  const auto found = byAddress.find(address);
  // Judged as full without adding an entry, so merely asking does not grow the map.
  if (found == byAddress.end()) return Refusing(Full(&Limits::perAddress, now));
  Refill(found->second, &Limits::perAddress, now);
  return Refusing(found->second);
}

Allowance::Refused Allowance::Spend(const std::string& address, const Amounts& amounts) {
  if (unlimited) return std::nullopt;
  const std::lock_guard lock(mutex);
  const net::Millis now = clock.Now();
  // An existing entry is kept; the full allowance is used only for a new address.
  Left& own = byAddress.try_emplace(address, Full(&Limits::perAddress, now)).first->second;
  Refill(own, &Limits::perAddress, now);
  Refill(total, &Limits::total, now);
  for (std::size_t rate = 0; rate < rates.size(); ++rate) {
    own.amounts[rate] -= static_cast<double>(amounts[rate]);
    total.amounts[rate] -= static_cast<double>(amounts[rate]);
  }
  // Must be worked out before the sweep, which may erase the entry that `own` refers to.
  const Refused refused = Refusing(own);
  // Swept once the addresses have doubled since, so that a crowd of hosts that all keep spending costs each spend
  // little more than one look-up.
  if (byAddress.size() > sweepAt) {
    const Left full = Full(&Limits::perAddress, now);
    std::erase_if(byAddress, [&](const auto& entry) {
      // Refilled as a copy, because the stored balance dates from the address's last use. An entry
      // that is full again says no more than a missing one, so dropping it changes no answer.
      Left left = entry.second;
      Refill(left, &Limits::perAddress, now);
      return std::ranges::equal(left.amounts, full.amounts, std::greater_equal<>());
    });
    // If 3000 entries remain, the next sweep comes after 6000; if 1000 remain, after 4096.
    sweepAt = std::max(keptAddresses, 2 * byAddress.size());
  }
  return refused;
}

}  // namespace server
