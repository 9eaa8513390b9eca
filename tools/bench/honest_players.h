// Players on 127.0.0.1 who wait in the lobby and ping, each on a thread of its own, and time the answers.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class Channel;

/// The round trips of each player's pings, counted from when each was due, so that the pings that a slow answer held
/// up count too. Used from any thread.
class RoundTrips {
 public:
  RoundTrips(std::size_t players, std::chrono::milliseconds pingInterval);

  /// False while the player's last ping is unanswered.
  bool Ask(std::size_t player);
  void Answered(std::size_t player);
  /// Forgets the round trips so far.
  void Restart();
  /// Since then; a ping still unanswered counts until now.
  std::vector<double> Ms();

 private:
  /// With the pings that would have been due while this one waited.
  void Add(std::vector<double>& all, std::chrono::steady_clock::duration roundTrip) const;

  const std::chrono::milliseconds pingInterval;
  std::mutex mutex;
  std::vector<double> recorded;
  /// When each player's unanswered ping went out, in steady clock ticks, or 0.
  std::vector<std::atomic<std::int64_t>> askedAt;
};

class HonestPlayers {
 public:
  /// Returns once all have been welcomed; throws if any is not.
  HonestPlayers(int port, int count, std::chrono::milliseconds pingInterval = std::chrono::seconds(1));
  /// Hangs up every connection of this process, so that no thread waits for the server.
  ~HonestPlayers();

  /// As `RoundTrips`.
  void Restart() { roundTrips.Restart(); }
  std::vector<double> RoundTripsMs() { return roundTrips.Ms(); }
  /// How often a player was dropped, or could not reconnect, since the start.
  int Drops() const { return drops; }

 private:
  void Play(std::stop_token stop, std::size_t player);

  const std::chrono::milliseconds pingInterval;
  const int port;
  std::vector<std::string> tickets;  ///< Each player's.
  RoundTrips roundTrips;
  std::atomic<int> drops = 0;
  std::vector<std::unique_ptr<Channel>> channels;
  std::vector<std::jthread> threads;
};

}  // namespace bench
