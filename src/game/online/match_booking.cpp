/*
 * Turns a match result into requests to the account and repeats those that fail.
 * UpdateUserStatistic uploads the statistics first; only when they are stored do the crowns and
 * the daily bonus follow. BookPenalty takes the same path without a reward. While a rating is on
 * its way, ratingsUnderWay holds it, so others can read the new value before the account has it.
 */
#include "game/online/match_booking.h"

#include "engine/scene/world.h"
#include "game/config/config.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/menu_notices.h"
#include "game/online/standings.h"
#include "game/screens/menu/lobby_wait_popup.h"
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
    std::function<void()> onGivenUp = [] {};
  };

  static Uploads& Get() { return World::Current().System<Uploads>(); }

  void Try(const Upload& upload, std::size_t failures = 0) {
    // Captures copies, since the answer may come after the caller's Upload is gone. `failures`
    // counts the earlier failed tries: 0 to 3 wait 2, 4, 8 or 16 before the next, and the fifth
    // failure gives up.
    const IBackendManager::Failure onFail = [=, this](const std::string& error) {
      if (failures == retryPauses.size()) {
        upload.onGivenUp();
        return TellInMenu(upload.failureTitle, error);
      }
      MM::TimerManager().AddTimer(*this, &Uploads::Try, retryPauses[failures], {}, upload, failures + 1);
    };
    IBackendManager& backend = MM::BackendManager();
    // Checked at every try, as the login may have been lost in between. A failed login counts as a
    // failed try, and a successful one goes straight on to the request.
    if (backend.IsLogged()) return upload.send(onFail);
    const std::string& id = MM::DataManager().GetString(StorageDataField::CUSTOM_ID);
    backend.LoginWithCustomID(id, std::bind_front(upload.send, onFail), onFail);
  }

  std::map<OnlineGameType, int> ratingsUnderWay;
};

void UploadStatistics(OnlineGameType kind, int newRating, const StatisticValues& values,
                      std::function<void()> onStored) {
  // Set before the request goes out, so RatingUnderWay answers with the new rating at once.
  Uploads::Get().ratingsUnderWay[kind] = newRating;
  const auto end = [=] {
    // A later match may have replaced the entry. If 1510 is stored while 1530 is already under
    // way, 1530 must stay.
    if (RatingUnderWay(kind) == newRating) Uploads::Get().ratingsUnderWay.erase(kind);
  };
  const auto onSuccess = [=] {
    // Comes before the pages are refreshed, so they no longer find this rating under way. It also
    // runs when the upload is given up, and the account's own rating counts again.
    end();
    if (onStored) onStored();
    if (auto* menu = GetUIClass<MenuPage>()) menu->UpdateRating();
    if (auto* lobby = GetUIClass<LobbyWaitPopup>()) lobby->SetRating();
  };
  const auto send = [=](auto onFail) { MM::BackendManager().UpdateUserStatistic(values, onSuccess, onFail); };
  Uploads::Get().Try({send, "Match not recorded", end});
}

void PayAward(int place) {
  const int earned = MM::BackendManager().MaxDailyCrownsEarnedCount();
  const int crowns = CappedAward(place, earned, DailyCrownCap());
  if (crowns == 0) return;
  // The mark is the day's new total, not the increase: 20 earned and 5 more sends 25, and a repeat
  // sends 25 again.
  net::UserData marks{UserDataEntry(UserDataType::MAX_DAILY_CROWNS_EARNED_COUNT, earned + crowns)};
  // The date is written only with the first crowns of a count, so later awards leave it as it was.
  if (earned == 0) {
    marks.insert(UserDataEntry(UserDataType::MAX_DAILY_CROWNS_EARNED_DATE, MM::AchievementManager().CurrentDateTime()));
  }
  const auto send = [=](auto onFail) { MM::BackendManager().ClaimReward(marks, crowns, {}, onFail); };
  Uploads::Get().Try({send, "Crowns not paid"});
}

void OnStatisticsStored(int place) {
  PayAward(place);
  if (place < placesWithDailyBonus) MM::AchievementManager().GetDaily(DailyName::MULTIPLAYER_DAILY_TOP4);
}

}  // namespace

void UpdateUserStatistic(OnlineGameType kind, int newRating, int place) {
  const StatisticValues values = StatisticsAfterMatch(kind, MM::BackendManager().UserStatistics(), newRating, place);
  if (!values.empty()) UploadStatistics(kind, newRating, values, std::bind_front(OnStatisticsStored, place));
}

void BookPenalty(OnlineGameType kind, int newRating) {
  const bool isRanked = kind == OnlineGameType::SOLO_RANKED;
  // Any kind but SOLO_RANKED lands on the unranked rating, so callers must pass a rated kind.
  const auto key = isRanked ? UserStatisticType::SOLO_RANKED_RATING : UserStatisticType::SOLO_UNRANKED_RATING;
  UploadStatistics(kind, newRating, {{key, newRating}}, {});
}

std::optional<int> RatingUnderWay(OnlineGameType kind) {
  const auto& ratings = Uploads::Get().ratingsUnderWay;
  return ratings.contains(kind) ? std::optional(ratings.at(kind)) : std::nullopt;
}

int DailyCrownCap() {
  return MM::PlayerManager().Player().hasVipStatus ? Config::MaxVipCrownInDay : Config::MaxCrownInDay;
}

}  // namespace game
