// The account's crowns, statistics and user data as typed values. A read comes from the mirror, and gives 0, false
// or the minimum date for what is missing or unreadable. A write goes to the backend, and reaches the mirror only once
// that has accepted it; nothing is written before the first load.
#pragma once

#include <optional>
#include <string>

#include "game/config/enum_names.h"
#include "game/core/date_time.h"
#include "game/match/cosmetics.h"
#include "net/backend_types.h"

namespace game {

/// The backend keeps a statistic or a value under its member's name.
NAMED_ENUM(UserStatisticType, int, NONE, SOLO_UNRANKED_RATING, SOLO_RANKED_RATING, SOLO_UNRANKED_GAMES_COUNT,
           SOLO_RANKED_GAMES_COUNT, PARTY_UNRANKED_GAMES_COUNT, SOLO_UNRANKED_TOP3_COUNT, SOLO_RANKED_TOP3_COUNT,
           PARTY_UNRANKED_TOP3_COUNT, SOLO_UNRANKED_WINS_COUNT, SOLO_RANKED_WINS_COUNT, SOLO_UNRANKED_AVERAGE_PLACE,
           SOLO_RANKED_AVERAGE_PLACE)
NAMED_ENUM(UserDataType, int, CURRENT_ICON_INDEX, CURRENT_VICTORY_INDEX, CURRENT_DAMAGE_INDEX, CURRENT_WEATHER_INDEX,
           CURRENT_LAND_INDEX, A_FRESH_START, WELL_READ, READY_FOR_WAR, CULTIVATING_CROWNS, ACCOUNT_SECURED,
           MAX_DAILY_CROWNS_EARNED_DATE, MAX_DAILY_CROWNS_EARNED_COUNT, DAILY_BONUS_DATE, MULTIPLAYER_DAILY_TOP4,
           SINGLE_PLAYER_DAILY_WIN, ADVERTS_PAID)

/// 0001-01-01, the date of whatever has not happened yet.
inline constexpr DateTime minimumDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

// Reading anybody's statistics and user data.
int StatisticOf(const net::Statistics& statistics, UserStatisticType type);
int NumberOf(const net::UserData& data, UserDataType key);
bool FlagOf(const net::UserData& data, UserDataType key);
DateTime DateOf(const net::UserData& data, UserDataType key);

/// A key and its value's text: decimal, "True" or "False", or a date's count of 100 ns since the minimum date.
net::UserData::value_type UserDataEntry(UserDataType key, int value);
net::UserData::value_type UserDataEntry(UserDataType key, bool value);
net::UserData::value_type UserDataEntry(UserDataType key, DateTime value);

class AccountValues {
  using Stat = UserStatisticType;
  using Key = UserDataType;

 public:
  /// The mirror. Null before the first load; not for keeping.
  virtual const net::PlayerInfo* PlayerInfo() const = 0;
  // Both are empty before the first load.
  const std::string& AccountId() const { return Mirror().accountId; }
  const std::string& DisplayName() const { return Mirror().displayName; }

  int Crowns() const;
  /// Adds or subtracts the difference from the mirrored balance. A negative value is ignored.
  virtual void SetCrowns(int crowns) = 0;

  const net::Statistics& UserStatistics() const { return Mirror().statistics; }
  int Statistic(Stat type) const { return StatisticOf(UserStatistics(), type); }
  virtual void SetStatistic(Stat type, int value) = 0;

  const net::UserData& UserData() const { return Mirror().userData; }
  /// Stores all of the values or none.
  virtual void UpdateUserData(net::UserData values) = 0;

  int SoloRankedRating() const { return Statistic(Stat::SOLO_RANKED_RATING); }
  int SoloUnrankedRating() const { return Statistic(Stat::SOLO_UNRANKED_RATING); }
  int SoloUnrankedGamesCount() const { return Statistic(Stat::SOLO_UNRANKED_GAMES_COUNT); }
  int SoloRankedGamesCount() const { return Statistic(Stat::SOLO_RANKED_GAMES_COUNT); }
  int PartyUnrankedGamesCount() const { return Statistic(Stat::PARTY_UNRANKED_GAMES_COUNT); }
  int SoloUnrankedTop3Count() const { return Statistic(Stat::SOLO_UNRANKED_TOP3_COUNT); }
  int SoloRankedTop3Count() const { return Statistic(Stat::SOLO_RANKED_TOP3_COUNT); }
  int PartyUnrankedTop3Count() const { return Statistic(Stat::PARTY_UNRANKED_TOP3_COUNT); }
  int SoloUnrankedWinsCount() const { return Statistic(Stat::SOLO_UNRANKED_WINS_COUNT); }
  int SoloRankedWinsCount() const { return Statistic(Stat::SOLO_RANKED_WINS_COUNT); }
  int SoloUnRankedAveragePlace() const { return Statistic(Stat::SOLO_UNRANKED_AVERAGE_PLACE); }
  int SoloRankedAveragePlace() const { return Statistic(Stat::SOLO_RANKED_AVERAGE_PLACE); }
  void SetSoloRankedRating(int rating) { SetStatistic(Stat::SOLO_RANKED_RATING, rating); }
  void SetSoloUnrankedRating(int rating) { SetStatistic(Stat::SOLO_UNRANKED_RATING, rating); }

  // The chosen cosmetics. An index that names none reads as 0.
  int CurrentIconIndex() const { return Cosmetic(ShopItems::ICONS, Key::CURRENT_ICON_INDEX); }
  int CurrentLandIndex() const { return Cosmetic(ShopItems::FIELDS, Key::CURRENT_LAND_INDEX); }
  int CurrentWeatherIndex() const { return Cosmetic(ShopItems::WEATHER, Key::CURRENT_WEATHER_INDEX); }
  int CurrentVictoryIndex() const { return Cosmetic(ShopItems::VICTORY_EFFECT, Key::CURRENT_VICTORY_INDEX); }
  int CurrentDamageIndex() const { return Cosmetic(ShopItems::DAMAGE_EFFECT, Key::CURRENT_DAMAGE_INDEX); }
  void SetCurrentIconIndex(int index) { Write(Key::CURRENT_ICON_INDEX, index); }
  void SetCurrentLandIndex(int index) { Write(Key::CURRENT_LAND_INDEX, index); }
  void SetCurrentWeatherIndex(int index) { Write(Key::CURRENT_WEATHER_INDEX, index); }
  void SetCurrentVictoryIndex(int index) { Write(Key::CURRENT_VICTORY_INDEX, index); }
  void SetCurrentDamageIndex(int index) { Write(Key::CURRENT_DAMAGE_INDEX, index); }

  /// Single-player matches counted towards the achievement.
  int ReadyForWar() const { return NumberOf(UserData(), Key::READY_FOR_WAR); }
  void SetReadyForWar(int matches) { Write(Key::READY_FOR_WAR, matches); }
  /// When the daily bonuses were last reset.
  DateTime DailyBonusDate() const { return DateOf(UserData(), Key::DAILY_BONUS_DATE); }

  // The crowns won in online matches on one day.
  DateTime MaxDailyCrownsEarnedDate() const { return DateOf(UserData(), Key::MAX_DAILY_CROWNS_EARNED_DATE); }
  int MaxDailyCrownsEarnedCount() const { return NumberOf(UserData(), Key::MAX_DAILY_CROWNS_EARNED_COUNT); }
  void SetMaxDailyCrownsEarnedDate(DateTime date) { Write(Key::MAX_DAILY_CROWNS_EARNED_DATE, date); }
  void SetMaxDailyCrownsEarnedCount(int count) { Write(Key::MAX_DAILY_CROWNS_EARNED_COUNT, count); }

 protected:
  ~AccountValues() = default;

 private:
  /// An empty record before the first load.
  const net::PlayerInfo& Mirror() const;
  int Cosmetic(ShopItems kind, Key key) const { return KnownCosmetic(kind, NumberOf(UserData(), key)); }

  template <class T>
  void Write(Key key, T value) {
    UpdateUserData({UserDataEntry(key, value)});
  }
};

}  // namespace game
