// Books a finished match on the account: its statistics, then its crowns and the daily bonus. The work lives as long as
// the world, so it goes on when the standings are closed. What fails is tried again, and at last reported in the menu.
#pragma once

#include <optional>

#include "game/config/enumerators.h"

namespace game {

/// `place` counts from 0. Nothing for a bot match.
void UpdateUserStatistic(OnlineGameType kind, int newRating, int place);

/// For a match of a rated kind that was left before its end.
void BookPenalty(OnlineGameType kind, int newRating);
/// The rating that is still on its way to the account, if any.
std::optional<int> RatingUnderWay(OnlineGameType kind);

/// The most crowns that the local player's places may earn in one day.
int DailyCrownCap();

}  // namespace game
