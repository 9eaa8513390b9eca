// What a place in an online match is worth. Pure rules; places count from 0.
#pragma once

#include <map>
#include <string>

#include "game/online/i_online_manager.h"
#include "game/services/account_values.h"

namespace game {

using StatisticValues = std::map<UserStatisticType, int>;

/// By health, then by the round reached, then by seat.
SeatRecords InOrderOfPlace(SeatRecords records);
int AverageRating(const SeatRecords& records);

/// The first place always gains, and the last always loses.
int RatingChange(int rating, int roomAverage, int place);
/// A rating never falls below 1.
int ChangedRating(int rating, int change);
/// "1500+23", "1500-33"; no change reads "1500+0", not "15000".
std::string RatingText(int rating, int change);

/// The statistics that a finished match changes, with their new values. None for a bot match.
StatisticValues StatisticsAfterMatch(OnlineGameType kind, const net::Statistics& before, int newRating, int place);

/// The place's crowns, as far as the day's cap leaves room for them.
int CappedAward(int place, int earnedToday, int dailyCap);

/// What the heroes cost, counting the copies that went into their stars.
int BoardValue(const UnitList& heroes);
/// As rich text; empty while the seat still plays.
std::string SurvivalTime(const NetPlayer& record);

}  // namespace game
