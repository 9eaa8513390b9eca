// STAND-IN for the service behind IAchievementManager.
#pragma once

#include "game/core/root_object.h"
#include "game/services/i_achievement_manager.h"

namespace game {

class AchievementManager final : public IAchievementManager {
 public:
  void Init() override { Main::Instance()->GetData(); }
  DateTime CurrentDateTime() const override { return _currentDateTime; }
  void SetCurrentDateTime(DateTime date) override { _currentDateTime = date; }
  bool GetAchieve(AchieveName) override { return false; }
  bool GetDaily(DailyName) override { return true; }

 private:
  DateTime _currentDateTime;
};

}  // namespace game
