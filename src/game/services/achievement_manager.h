// The service behind IAchievementManager.
#pragma once

#include <functional>

#include "game/services/account_values.h"
#include "game/services/i_achievement_manager.h"

namespace game {

class AchievementManager final : public IAchievementManager {
 public:
  void Init() override { FetchDate(); }
  void Update() override;

  DateTime CurrentDateTime() const override { return _currentDateTime; }
  void SetCurrentDateTime(DateTime date) override;
  void FetchDate() override;

  const std::array<Achieve, achieveCount>& Achieves() const override;
  std::array<Achieve, dailyCount> DailyBonus() const override;
  const std::array<bool, achieveCount>& CheckAchieveComplite() const override { return _achieveClaimed; }
  const std::array<bool, dailyCount>& CheckDailyComplite() const override { return _dailyClaimed; }
  bool CheckWillRead() const override;
  bool CheckDailyTimer() const override;

  void SetStartData() override;
  bool GetAchieve(AchieveName name) override;
  bool GetDaily(DailyName name) override;
  void NeedToShow() override;
  bool NeedDailyToShow() override;
  void CheckAchieve() override;
  void CheckDaily() override;

 private:
  void BeginNewDay();
  /// `claimed` is set meanwhile. After a failure it is cleared, and `reoffer` is kept for later.
  void Claim(const net::UserData& marks, int crowns, bool& claimed, std::function<void()> reoffer);
  void ReofferUnpaid();

  DateTime _currentDateTime = minimumDate;
  bool _isDateKnown = false;
  float _timer = 0;
  /// When the day of the daily bonuses began.
  DateTime _dailyBonusDate = minimumDate;

  std::array<bool, achieveCount> _achieveClaimed{};
  std::array<bool, dailyCount> _dailyClaimed{};
  // What was reported last, and whether it still waits to be accepted.
  AchieveName _userAchieveData{};
  DailyName _userDailyData{};
  bool _isNeedToShow = false;
  bool _isDailyNeedToShow = false;
  std::vector<std::function<void()>> _unpaid;
};

}  // namespace game
