/*
 * Turns a leaderboard entry into rank and rating texts; the own entry is first put together from
 * the mirrored account values and the position last fetched.
 */
#include "game/services/ranked_standing.h"

#include "game/core/mm.h"
#include "game/services/i_backend_manager.h"

namespace game {

RankedStanding RankedStanding::Of(const net::LeaderboardEntry& entry) {
  if (StatisticOf(entry.statistics, UserStatisticType::SOLO_RANKED_GAMES_COUNT) == 0) return {"Unranked", "N/A"};
  // Positions count from 0, so an entry at position 0 with value 1200 reads "1" and "1200".
  return {std::to_string(entry.position + 1), std::to_string(entry.value)};
}

RankedStanding RankedStanding::Own() { return Of(OwnLeaderboardEntry()); }

net::LeaderboardEntry OwnLeaderboardEntry() {
  const IBackendManager& backend = MM::BackendManager();
  const net::LeaderboardEntry* fetched = backend.LeaderboardAroundPlayer();
  return {.position = fetched ? fetched->position : -1,
          .value = backend.SoloRankedRating(),
          .accountId = backend.AccountId(),
          .displayName = backend.DisplayName(),
          .statistics = backend.UserStatistics()};
}

}  // namespace game
