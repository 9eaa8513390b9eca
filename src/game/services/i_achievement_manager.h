// Achievements and daily rewards.
#pragma once

#include "game/config/enum_names.h"
#include "game/core/date_time.h"
#include "game/core/i_service.h"

namespace game {

NAMED_ENUM(AchieveName, int, A_FRESH_START, WELL_READ, READY_FOR_WAR, CULTIVATING_CROWNS, ACCOUNT_SECURED)
NAMED_ENUM(DailyName, int, MULTIPLAYER_DAILY_TOP4, SINGLE_PLAYER_DAILY_WIN)

class IAchievementManager : public IService {
 public:
  /// The world clock's date.
  virtual DateTime CurrentDateTime() const = 0;
  virtual void SetCurrentDateTime(DateTime date) = 0;

  /// Offers the achievement's reward; false when it has been completed already.
  virtual bool GetAchieve(AchieveName name) = 0;
  /// Offers the daily bonus, unless one has been completed today.
  virtual bool GetDaily(DailyName name) = 0;
};

}  // namespace game
