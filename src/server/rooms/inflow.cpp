#include "server/rooms/inflow.h"

#include <algorithm>

namespace server {
namespace {

/// Seconds' worth that may go at once.
constexpr double burstSeconds = 2;
constexpr double sendersSharing = 4;
/// Shares beyond this many are forgotten, those whose senders have sent least lately first.
constexpr std::size_t keptShares = 128;

}  // namespace

Inflow::Left Inflow::Full(const InflowRates& rates, double parts, net::Millis now) {
  return {.messages = static_cast<double>(rates.messages) / parts * burstSeconds,
          .bytes = static_cast<double>(rates.bytes) / parts * burstSeconds,
          .at = now};
}

void Inflow::Refill(Left& left, const InflowRates& rates, double parts, net::Millis now) {
  // Within a tick of the clock, as most copies of one message are.
  if (now == left.at) return;
  const Left full = Full(rates, parts, now);
  const double seconds = std::chrono::duration<double>(now - left.at).count();
  left.messages = std::min(full.messages, left.messages + seconds * static_cast<double>(rates.messages) / parts);
  left.bytes = std::min(full.bytes, left.bytes + seconds * static_cast<double>(rates.bytes) / parts);
  left.at = now;
}

Inflow::Left& Inflow::Total(const InflowRates& rates, net::Millis now) {
  if (!total) total = Full(rates, 1, now);
  Refill(*total, rates, 1, now);
  return *total;
}

Inflow::Share* Inflow::Find(const std::string& sender) {
  // The copy that was just allowed is counted next.
  if (latest < shares.size() && shares[latest].sender == sender) return &shares[latest];
  const auto found = std::ranges::find(shares, sender, &Share::sender);
  if (found == shares.end()) return nullptr;
  latest = static_cast<std::size_t>(found - shares.begin());
  return &*found;
}

Inflow::Verdict Inflow::Takes(const InflowRates& rates, const std::string& sender, net::Millis now) {
  bool quiet = true;
  if (Share* share = Find(sender)) {
    Refill(share->left, rates, sendersSharing, now);
    if (share->left.messages <= 0 || share->left.bytes <= 0) return Verdict::SenderOverShare;
    const Left full = Full(rates, sendersSharing, now);
    quiet = share->left.messages >= full.messages / 2 && share->left.bytes >= full.bytes / 2;
  }
  const Left& left = Total(rates, now);
  if (left.messages > 0 && left.bytes > 0) return Verdict::Takes;
  if (!quiet) return Verdict::SenderOverShare;
  // As deep again below nothing.
  const Left full = Full(rates, 1, now);
  return left.messages <= -full.messages || left.bytes <= -full.bytes ? Verdict::Full : Verdict::Takes;
}

void Inflow::Spend(const InflowRates& rates, const std::string& sender, std::size_t bytes, net::Millis now) {
  Share* share = Find(sender);
  if (share) {
    Refill(share->left, rates, sendersSharing, now);
  } else {
    if (shares.size() >= keptShares) {
      for (Share& kept : shares) Refill(kept.left, rates, sendersSharing, now);
      // The one with most left has sent least lately, and is lost least when it is taken as full again.
      shares.erase(std::ranges::max_element(shares, {}, [](const Share& kept) { return kept.left.bytes; }));
    }
    share = &shares.emplace_back(Share{.sender = sender, .left = Full(rates, sendersSharing, now)});
  }
  for (Left* left : {&share->left, &Total(rates, now)}) {
    left->messages -= 1;
    left->bytes -= static_cast<double>(bytes);
  }
}

bool Rebuffs::Again(net::Millis now) {
  if (count == 0 || now - first >= within) {
    count = 0;
    first = now;
  }
  if (++count <= forgiven) return false;
  count = 0;
  return true;
}

}  // namespace server
