// The one-time achievements, the daily bonuses and the game's date. Lives for the whole run.
// A reward is reported, then offered in the menu, and paid when the player accepts it there.
#pragma once

#include <array>
#include <string>

#include "game/config/enum_names.h"
#include "game/core/date_time.h"
#include "game/core/i_service.h"

namespace game {

// A member's value is its place in the tables, and its name is its key in the account's user data.
NAMED_ENUM(AchieveName, int, A_FRESH_START, WELL_READ, READY_FOR_WAR, CULTIVATING_CROWNS, ACCOUNT_SECURED)
NAMED_ENUM(DailyName, int, MULTIPLAYER_DAILY_TOP4, SINGLE_PLAYER_DAILY_WIN)

struct Achieve {
  std::string name;
  std::string goal;
  int reward = 0;  ///< In crowns.
  int progressMax = 0;
};

class IAchievementManager : public IService {
 public:
  static constexpr std::size_t achieveCount = 5;
  static constexpr std::size_t dailyCount = 2;

  /// The world clock's date; in year 1 until that has answered.
  virtual DateTime CurrentDateTime() const = 0;
  virtual void SetCurrentDateTime(DateTime date) = 0;
  /// Asks the world clock, unless it has answered before.
  virtual void FetchDate() = 0;

  virtual const std::array<Achieve, achieveCount>& Achieves() const = 0;
  /// With the rewards that the VIP status gives at this moment.
  virtual std::array<Achieve, dailyCount> DailyBonus() const = 0;
  // Which have been claimed.
  virtual const std::array<bool, achieveCount>& CheckAchieveComplite() const = 0;
  virtual const std::array<bool, dailyCount>& CheckDailyComplite() const = 0;
  /// Whether WELL_READ is claimed.
  virtual bool CheckWillRead() const = 0;
  /// Whether today's one daily bonus is claimed.
  virtual bool CheckDailyTimer() const = 0;

  /// After each reload: reads what is claimed, and begins a new day.
  virtual void SetStartData() = 0;

  /// Offers the achievement's reward; false when it has been claimed already.
  virtual bool GetAchieve(AchieveName name) = 0;
  /// Offers the daily bonus, unless one has been claimed today. Always true.
  virtual bool GetDaily(DailyName name) = 0;
  // Offer what was reported outside the menu.
  virtual void NeedToShow() = 0;
  /// False when no daily bonus waited.
  virtual bool NeedDailyToShow() = 0;
  // The player has accepted the offer. When the claim fails they are told, and it is offered again later.
  virtual void CheckAchieve() = 0;
  virtual void CheckDaily() = 0;

  /// Set when SetStartData finds a new day. The menu clears it.
  bool isNewDay = false;
};

}  // namespace game
