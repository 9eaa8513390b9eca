#include "game/online/match_booking.h"

#include "engine/scene/world.h"
#include "game/config/config.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/menu_notices.h"
#include "game/online/standings.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

/// Before the second try, the third, and so on.
constexpr std::array retryPauses{2.0f, 4.0f, 8.0f, 16.0f};
constexpr int placesWithDailyBonus = 5;

/// Sends one request until it succeeds. The values are fixed beforehand, so a repeat never counts twice.
class Uploads : public Trackable {
 public:
  struct Upload {
    std::function<void(IBackendManager::Failure)> send;
    std::string failureTitle;
  };

  static Uploads& Get() { return World::Current().System<Uploads>(); }

  void Try(const Upload& upload, std::size_t failures = 0) {
    const IBackendManager::Failure onFail = [=, this](const std::string& error) {
      if (failures == retryPauses.size()) return TellInMenu(upload.failureTitle, error);
      MM::TimerManager().AddTimer(*this, &Uploads::Try, retryPauses[failures], {}, upload, failures + 1);
    };
    IBackendManager& backend = MM::BackendManager();
    if (backend.IsLogged()) return upload.send(onFail);
    const std::string& id = MM::DataManager().GetString(StorageDataField::CUSTOM_ID);
    backend.LoginWithCustomID(id, std::bind_front(upload.send, onFail), onFail);
  }
};

void PayAward(int place) {
  const int earned = MM::BackendManager().MaxDailyCrownsEarnedCount();
  const int crowns = CappedAward(place, earned, DailyCrownCap());
  if (crowns == 0) return;
  net::UserData marks{UserDataEntry(UserDataType::MAX_DAILY_CROWNS_EARNED_COUNT, earned + crowns)};
  if (earned == 0) {
    marks.insert(UserDataEntry(UserDataType::MAX_DAILY_CROWNS_EARNED_DATE, MM::AchievementManager().CurrentDateTime()));
  }
  const auto send = [=](auto onFail) { MM::BackendManager().ClaimReward(marks, crowns, {}, onFail); };
  Uploads::Get().Try({send, "Crowns not paid"});
}

void OnStatisticsStored(int place) {
  PayAward(place);
  if (place < placesWithDailyBonus) MM::AchievementManager().GetDaily(DailyName::MULTIPLAYER_DAILY_TOP4);
  if (auto* menu = GetUIClass<MenuPage>()) menu->UpdateRating();
}

}  // namespace

void UpdateUserStatistic(OnlineGameType kind, int newRating, int place) {
  const StatisticValues values = StatisticsAfterMatch(kind, MM::BackendManager().UserStatistics(), newRating, place);
  if (values.empty()) return;
  const auto send = [=](auto onFail) {
    MM::BackendManager().UpdateUserStatistic(values, std::bind_front(OnStatisticsStored, place), onFail);
  };
  Uploads::Get().Try({send, "Match not recorded"});
}

int DailyCrownCap() {
  return MM::PlayerManager().Player().hasVipStatus ? Config::MaxVipCrownInDay : Config::MaxCrownInDay;
}

}  // namespace game
