/*
 * Works out what a finished match is worth to a seat: its place, rating, statistics, crowns and
 * the figures its row shows. InOrderOfPlace comes first, since the position in its result is the
 * `place` that the rating, statistics and award functions take. The rest are small calculations on
 * their arguments and the configured tables, and none of them stores anything.
 */
#include "game/online/standings.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/battle/character_data.h"
#include "game/config/config.h"
#include "game/core/utilites.h"

namespace game {
namespace {

using enum UserStatisticType;

/// The share of its distance from the room's average that a rating moves besides the place's change.
constexpr float pullOfAverage = 0.15f;
constexpr int leastChangeAtEnds = 15;
constexpr int topPlaces = 3;
constexpr PerStar<int> copiesInStar{1, 3, 9};
constexpr int timeTextSize = 70;

struct KindStatistics {
  UserStatisticType games = NONE;
  UserStatisticType top3 = NONE;
  UserStatisticType rating = NONE;
  UserStatisticType wins = NONE;
  UserStatisticType averagePlace = NONE;
};

// Kinds without some statistic leave its key at NONE: an unranked party has only games and top
// places, and a bot match has nothing.
KindStatistics StatisticsOf(OnlineGameType kind) {
  switch (kind) {
    case OnlineGameType::SOLO_RANKED:
      return {SOLO_RANKED_GAMES_COUNT, SOLO_RANKED_TOP3_COUNT, SOLO_RANKED_RATING, SOLO_RANKED_WINS_COUNT,
              SOLO_RANKED_AVERAGE_PLACE};
    case OnlineGameType::SOLO_UNRANKED:
      return {SOLO_UNRANKED_GAMES_COUNT, SOLO_UNRANKED_TOP3_COUNT, SOLO_UNRANKED_RATING, SOLO_UNRANKED_WINS_COUNT,
              SOLO_UNRANKED_AVERAGE_PLACE};
    case OnlineGameType::PARTY_UNRANKED: return {PARTY_UNRANKED_GAMES_COUNT, PARTY_UNRANKED_TOP3_COUNT};
    default: return {};
  }
}

}  // namespace

SeatRecords InOrderOfPlace(SeatRecords records) {
  // Greater health wins, then the higher level; the stable sort leaves full ties in their incoming
  // order. Health 40 comes before 0 at level 12, which comes before 0 at level 9.
  std::ranges::stable_sort(records, std::greater{},
                           [](const auto& record) { return std::pair(record->playerHealth, record->currentLvl); });
  return records;
}

int AverageRating(const SeatRecords& records) {
  int sum = 0;
  for (const auto& record : records) sum += record->playerRating;
  // Divides by the number of seats and not by the list's size, so it expects a record for each
  // seat.
  return sum / seatCount;
}

int RatingChange(int rating, int roomAverage, int place) {
  // In single precision throughout: its rounding decides whole points.
  const float pull = static_cast<float>(roomAverage - rating) * pullOfAverage;
  // The pull is towards the average: a rating of 1400 in a room of 1500 gets about 15 points on
  // top of its place's change, one of 1600 loses as much. The cast drops the fraction towards
  // zero.
  const int change = static_cast<int>(pull + static_cast<float>(Config::ratingChanging.at(place)));
  // A first place whose sum comes to 6 still gains 15, and a last place loses at least 15.
  if (place == 0) return std::max(change, leastChangeAtEnds);
  return place == seatCount - 1 ? std::min(change, -leastChangeAtEnds) : change;
}

// A rating of 20 that loses 33 ends at 1, not at -13.
int ChangedRating(int rating, int change) { return std::max(rating + change, 1); }

std::string RatingText(int rating, int change) { return fmt::format("{}{:+}", rating, change); }

StatisticValues StatisticsAfterMatch(OnlineGameType kind, const net::Statistics& before, int newRating, int place) {
  const KindStatistics keys = StatisticsOf(kind);
  const int average = StatisticOf(before, keys.averagePlace);
  StatisticValues values{{keys.rating, newRating},
                         {keys.averagePlace, average == 0 ? place + 1 : (average + place + 1) / 2}};
  const auto count = [&](UserStatisticType key) { values[key] = StatisticOf(before, key) + 1; };
  count(keys.games);
  if (place < topPlaces) count(keys.top3);
  if (place == 0) count(keys.wins);
  // Statistics that the kind lacks have all gone to the NONE entry, which is dropped here at the
  // end.
  values.erase(NONE);
  return values;
}

int CappedAward(int place, int earnedToday, int dailyCap) {
  // With a cap of 100 and an award of 10, 95 earned leaves 5 and 120 earned leaves 0. The award
  // must not be negative, as clamp needs ordered bounds.
  return std::clamp(dailyCap - earnedToday, 0, Config::onlineWinningAward.at(place));
}

int BoardValue(const UnitList& heroes) {
  int value = 0;
  // Levels count from 0, so a hero of cost 3 at level 1 stands for three copies and adds 9.
  for (const UnitPtr& hero : heroes) value += hero->cost * copiesInStar[hero->level];
  return value;
}

std::string SurvivalTime(const NetPlayer& record) {
  if (record.endTime == 0) return "";
  const std::chrono::milliseconds survived(net::TimestampDifference(record.endTime, record.startTime));
  return Utilites::GetTimersFormat(survived, timeTextSize, "FFFFFF", "FFFFFF", true, false);
}

}  // namespace game
