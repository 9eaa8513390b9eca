// Attacks on what a server sends to others: floods of events and chat at an honest player, and fan-out that costs the
// server many copies. The honest player they aim at counts how often it was dropped.
#pragma once

#include <atomic>
#include <thread>

#include "attacks.h"
#include "honest_players.h"

namespace bench {

/// Joins the victim's room and raises large events at the victim alone.
void KickWithEvents(const Attacker& attacker);
/// Says the longest chat text to the victim's account.
void SayAtVictim(const Attacker& attacker);
/// The same from an account of its own on two chat channels, as each of many accounts behind an address would, as
/// fast as the address's allowance lets.
void SayAtVictimOnTwoChannels(const Attacker& attacker);
/// Eight channels in a room of their own, each raising large events to all.
void FloodOwnRoom(const Attacker& attacker);
/// Opens many chat channels of one account and says to itself, which copies to each.
void SayToManyChannels(const Attacker& attacker);

inline constexpr Attack fanoutAttacks[] = {
    {"events at a victim", 8, 1, KickWithEvents},
    {"chat at a victim", 32, 1, SayAtVictim},
    {"chat of many accounts at a victim", 8, 4, SayAtVictimOnTwoChannels},
    {"fan-out in a room", 8, 1, FloodOwnRoom},
    {"a say copied to many channels", 4, 1, SayToManyChannels},
};

/// An honest player on 127.0.0.1 in a room and in the chat, whom the attacks above aim at. It reads all that comes
/// and pings each second on both channels, timing the answers; once dropped, it connects again and counts the drop.
class Victim {
 public:
  explicit Victim(int port);
  ~Victim();

  int Drops() const { return drops; }
  /// As `RoundTrips`, of the pings on its room and on its chat channel.
  void Restart() {
    for (RoundTrips* waits : {&roomWaits, &chatWaits}) waits->Restart();
  }
  std::vector<double> RoomWaitsMs() { return roomWaits.Ms(); }
  std::vector<double> ChatWaitsMs() { return chatWaits.Ms(); }

 private:
  void Play(std::stop_token stop, const std::string& service);

  const int port;
  std::string ticket;
  std::atomic<int> drops = 0;
  RoundTrips roomWaits{1, std::chrono::seconds(1)};
  RoundTrips chatWaits{1, std::chrono::seconds(1)};
  std::vector<std::jthread> threads;
};

}  // namespace bench
