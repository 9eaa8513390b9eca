// A player's rank and rating as every screen words them.
#pragma once

#include <string>

namespace net {
struct LeaderboardEntry;
}

namespace game {

/// "Unranked" and "N/A" without a ranked game.
struct RankedStanding {
  static RankedStanding Of(const net::LeaderboardEntry& entry);
  static RankedStanding Own();

  std::string rank;
  std::string rating;
};

/// The own name, statistics and rating from the mirror, with the position as last fetched: -1 before that.
net::LeaderboardEntry OwnLeaderboardEntry();

}  // namespace game
