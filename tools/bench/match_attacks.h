// Attacks on matchmaking, and the honest pairs who look for each other meanwhile. The attacking hosts hold as many
// rooms as each may: rooms whose window fits nobody, and rooms that fit everyone and whose master never starts.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "attacks.h"

namespace bench {

/// Rooms that fit no rating.
void HoldRoomsThatFitNobody(const Attacker& attacker);
/// Rooms that fit every rating, whose master never starts the match.
void HoldRoomsThatNeverStart(const Attacker& attacker);

/// From `hosts` in all: three in four hold rooms that fit nobody, the others rooms that never start.
std::vector<Attack> MatchmakingAttacks(int hosts);
/// The rooms that the attacks hold now, in all.
int RoomsHeld();

/// Pairs of players on 127.0.0.1, one pair after another, each of a rating of its own: the first opens a room with
/// the game's window, the second joins at random with the filter of that rating, or every other time with none.
/// Made before the honest players who ping, as it registers two accounts.
class HonestPairs {
 public:
  explicit HonestPairs(int port);
  ~HonestPairs();

  struct Figures {
    int tried = 0;
    int met = 0;
    std::vector<double> createMs;  ///< Until the room was joined.
    std::vector<double> joinMs;
  };
  /// Forgets the pairs so far.
  void Restart();
  Figures Take();

 private:
  void Play(std::stop_token stop);

  const int port;
  std::vector<std::string> tickets;
  std::mutex mutex;
  Figures figures;
  std::jthread thread;
};

}  // namespace bench
