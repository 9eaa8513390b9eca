#include "honest_players.h"

#include <condition_variable>

#include "loopback_clients.h"

namespace bench {
namespace {

using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto beforeReconnecting = std::chrono::milliseconds(100);

}  // namespace

RoundTrips::RoundTrips(std::size_t players, std::chrono::milliseconds pingInterval)
    : pingInterval(pingInterval), askedAt(players) {}

bool RoundTrips::Ask(std::size_t player) {
  std::int64_t idle = 0;
  return askedAt[player].compare_exchange_strong(idle, Time::now().time_since_epoch().count());
}

void RoundTrips::Answered(std::size_t player) {
  const auto now = Time::now();
  const auto asked = askedAt[player].exchange(0);
  if (asked == 0) return;
  const std::lock_guard lock(mutex);
  Add(recorded, now - Time::time_point(Time::duration(asked)));
}

void RoundTrips::Restart() {
  const std::lock_guard lock(mutex);
  recorded.clear();
}

std::vector<double> RoundTrips::Ms() {
  const auto now = Time::now();
  std::vector<double> all;
  {
    const std::lock_guard lock(mutex);
    all = recorded;
  }
  for (const auto& asked : askedAt) {
    if (const auto since = asked.load(); since != 0) Add(all, now - Time::time_point(Time::duration(since)));
  }
  return all;
}

void RoundTrips::Add(std::vector<double>& all, Time::duration roundTrip) const {
  for (auto late = roundTrip; late > Time::duration::zero(); late -= pingInterval) {
    all.push_back(Milliseconds(late).count());
  }
}

HonestPlayers::HonestPlayers(int port, int count, std::chrono::milliseconds pingInterval)
    : pingInterval(pingInterval), port(port), roundTrips(count, pingInterval) {
  HttpClient http(HostAddress(0), port);
  Accounts accounts(http);
  for (int player = 0; player < count; ++player) {
    tickets.push_back(accounts.Next());
    channels.push_back(std::make_unique<Channel>(HostAddress(0), port, tickets.back()));
  }
  for (std::size_t player = 0; player < tickets.size(); ++player) {
    threads.emplace_back([this, player](std::stop_token stop) { Play(stop, player); });
  }
}

HonestPlayers::~HonestPlayers() {
  for (auto& thread : threads) thread.request_stop();
  HangUpAll();
  threads.clear();
}

void HonestPlayers::Play(std::stop_token stop, std::size_t player) {
  std::mutex sleeping;
  std::unique_lock lock(sleeping);
  for (auto due = Time::now(); !stop.stop_requested();) {
    due = std::max(due + pingInterval, Time::now());
    std::condition_variable_any().wait_until(lock, stop, due, [] { return false; });
    if (stop.stop_requested()) return;
    roundTrips.Ask(player);
    for (;;) {
      try {
        if (!channels[player]) channels[player] = std::make_unique<Channel>(HostAddress(0), port, tickets[player]);
        channels[player]->Send({{"op", "ping"}});
        channels[player]->Await("pong");
        break;
      } catch (const std::exception&) {
        if (stop.stop_requested()) return;
        ++drops;
        channels[player].reset();
        std::this_thread::sleep_for(beforeReconnecting);
      }
    }
    roundTrips.Answered(player);
  }
}

}  // namespace bench
