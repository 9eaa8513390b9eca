// Honest players of a TLS server, through the game's own link: they log in, and ping in the lobby each second.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "honest_players.h"

namespace net {
class Link;
class Channel;
}  // namespace net

namespace bench {

struct Certificate {
  std::filesystem::path file;
  std::filesystem::path key;
};

/// Self-signed for 127.0.0.1, with a key such as "rsa:3072".
Certificate MakeCertificate(const std::filesystem::path& folder, const std::string& key);

class TlsPlayers {
 public:
  /// Returns once all have been welcomed; throws if any is not.
  TlsPlayers(const std::string& url, const std::filesystem::path& caFile, int count);
  ~TlsPlayers();

  /// The time of one login over a new connection, as a game that starts makes it. Throws if it fails.
  double LoginMs();
  /// As `RoundTrips`.
  void Restart() { roundTrips.Restart(); }
  std::vector<double> RoundTripsMs() { return roundTrips.Ms(); }
  /// Channels that the server closed.
  int Drops() const { return drops; }

 private:
  struct Player;

  void Ping(std::stop_token stop);

  const std::string url;
  const std::filesystem::path caFile;
  std::string customId;
  std::unique_ptr<net::Link> link;
  RoundTrips roundTrips;
  std::atomic<int> drops = 0;
  std::vector<std::unique_ptr<Player>> players;
  std::jthread pinger;
};

}  // namespace bench
