/*
 * Offers achievements and daily bonuses in a popup and claims their crowns once accepted.
 * GetAchieve and GetDaily note an offer, NeedToShow and NeedDailyToShow hand it to the popup, and
 * CheckAchieve and CheckDaily pass the accepted one to Claim. The claimed flags are loaded by
 * SetStartData, which also starts a new day, and they block repeated offers and claims. A claim
 * that fails clears its flag and queues the offer, which a timer brings back.
 */
#include "game/services/achievement_manager.h"

#include <algorithm>

#include "game/config/config.h"
#include "game/core/i_timer_manager.h"
#include "game/core/root_object.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/screens/menu/you_bought_popup.h"
#include "game/services/i_backend_manager.h"
#include "game/services/rewards.h"

namespace game {
namespace {

constexpr int readyForWarMatches = 5;

// Looked up by the numeric value of an AchieveName, so the order here must follow that enum.
const std::array<Achieve, IAchievementManager::achieveCount> achieves{{
    {"A Fresh Start", "Complete the basic tutorial.", 10, 1},
    {"Well-Read", "Read through all the Advanced Tips.", 5, 1},
    {"Ready for War", "Complete 5 single player matches.", 35, readyForWarMatches},
    {"Cultivating Crowns", "Earn crowns by watching a rewarded video ad.", 10, 1},
    {"Account Secured", "Link account to a social network or email and password.", 40, 1},
}};

template <class Name>
std::size_t IndexOf(Name name) {
  return static_cast<std::size_t>(name);
}

template <class Name>
UserDataType KeyOf(Name name) {
  // Relies on each AchieveName and DailyName member having a UserDataType member of the same name;
  // renaming one means renaming the other.
  return ParseEnum<UserDataType>(NameOf(name)).value();
}

bool IsStoredAsClaimed(AchieveName name) {
  const IBackendManager& backend = MM::BackendManager();
  // This one has no flag. Its stored match count doubles as the mark: 4 is unclaimed, 5 is
  // claimed. MarkOf writes the same 5 with the reward.
  if (name == AchieveName::READY_FOR_WAR) return backend.ReadyForWar() == readyForWarMatches;
  return FlagOf(backend.UserData(), KeyOf(name));
}

net::UserData::value_type MarkOf(AchieveName name) {
  if (name == AchieveName::READY_FOR_WAR) return UserDataEntry(KeyOf(name), readyForWarMatches);
  return UserDataEntry(KeyOf(name), true);
}

bool IsLaterDay(DateTime date, DateTime than) {
  // Compares calendar days, not elapsed time: 00:01 is a later day than 23:59 two minutes before,
  // but 23:59 is not later than 00:01 of the same date.
  return std::chrono::floor<std::chrono::days>(date) > std::chrono::floor<std::chrono::days>(than);
}

}  // namespace

void AchievementManager::Update() {
  _timer += Time::Delta();
  if (!Time::Reached(_timer, 1)) return;
  _timer = 0;
  _currentDateTime += std::chrono::seconds(1);
}

void AchievementManager::SetCurrentDateTime(DateTime date) {
  _currentDateTime = date;
  _isDateKnown = true;
}

void AchievementManager::FetchDate() {
  // Once SetCurrentDateTime has run, further calls do nothing.
  if (!_isDateKnown) Main::Instance()->GetData();
}

const std::array<Achieve, IAchievementManager::achieveCount>& AchievementManager::Achieves() const { return achieves; }

std::array<Achieve, IAchievementManager::dailyCount> AchievementManager::DailyBonus() const {
  // Worked out at each call, so the amount follows the player's VIP status at that moment.
  const int reward = MM::PlayerManager().Player().hasVipStatus ? Config::dailyVipReward : Config::dailyReward;
  return {{
      {"Multiplayer", "First game placing in the top 4 in multiplayer", reward},
      {"Single Player", "Completing a single player game", reward},
  }};
}

bool AchievementManager::CheckWillRead() const { return _achieveClaimed[IndexOf(AchieveName::WELL_READ)]; }

// True as soon as one of the bonuses is claimed. GetDaily and CheckDaily stop on it, so a day pays
// one bonus, not one of each kind.
bool AchievementManager::CheckDailyTimer() const { return std::ranges::count(_dailyClaimed, true) > 0; }

void AchievementManager::SetStartData() {
  IBackendManager& backend = MM::BackendManager();
  for (const AchieveName name : MembersOf<AchieveName>()) _achieveClaimed[IndexOf(name)] = IsStoredAsClaimed(name);
  for (const DailyName name : MembersOf<DailyName>()) {
    _dailyClaimed[IndexOf(name)] = FlagOf(backend.UserData(), KeyOf(name));
  }

  _dailyBonusDate = backend.DailyBonusDate();
  // Comes after the flags are read, because a new day clears them again.
  if (IsLaterDay(_currentDateTime, _dailyBonusDate)) BeginNewDay();
  // The check for a count above 0 spares a write when there is nothing to reset.
  if (IsLaterDay(_currentDateTime, backend.MaxDailyCrownsEarnedDate()) && backend.MaxDailyCrownsEarnedCount() > 0) {
    backend.SetMaxDailyCrownsEarnedCount(0);
  }
}

void AchievementManager::BeginNewDay() {
  isNewDay = true;
  _dailyClaimed = {};
  _dailyBonusDate = _currentDateTime;
  // Date and flags go in a single update, which is stored whole or not at all. The new date
  // therefore cannot be stored while yesterday's flags remain.
  net::UserData reset{UserDataEntry(UserDataType::DAILY_BONUS_DATE, _dailyBonusDate)};
  for (const DailyName name : MembersOf<DailyName>()) reset.insert(UserDataEntry(KeyOf(name), false));
  MM::BackendManager().UpdateUserData(std::move(reset));
}

bool AchievementManager::GetAchieve(AchieveName name) {
  if (_achieveClaimed[IndexOf(name)]) return false;
  _userAchieveData = name;
  _isNeedToShow = true;
  // Without the popup the offer stays noted in `_isNeedToShow`, and a later NeedToShow presents
  // it.
  if (GetUIClass<YouBoughtPopup>()) NeedToShow();
  return true;
}

// An offer counts as waiting until it is accepted: a match may begin, and take the popup away, before that.
void AchievementManager::NeedToShow() {
  const std::size_t index = IndexOf(_userAchieveData);
  if (!_isNeedToShow || _achieveClaimed[index]) return;
  if (auto* popup = GetUIClass<YouBoughtPopup>()) popup->SetAchieve(achieves[index]);
}

bool AchievementManager::GetDaily(DailyName name) {
  if (CheckDailyTimer()) return true;
  _userDailyData = name;
  _isDailyNeedToShow = true;
  if (GetUIClass<YouBoughtPopup>()) NeedDailyToShow();
  return true;
}

bool AchievementManager::NeedDailyToShow() {
  if (!_isDailyNeedToShow) return false;
  const std::size_t index = IndexOf(_userDailyData);
  // The flag may have been set since the offer was noted, for example by a reload. The offer is
  // then dropped, and the next call returns false.
  if (_dailyClaimed[index]) {
    _isDailyNeedToShow = false;
  } else if (auto* popup = GetUIClass<YouBoughtPopup>()) {
    popup->SetDaily(DailyBonus()[index]);
  }
  return true;
}

void AchievementManager::CheckAchieve() {
  _isNeedToShow = false;
  // Copied, since another offer may change the member before a failed claim runs the callback.
  const AchieveName name = _userAchieveData;
  const std::size_t index = IndexOf(name);
  Claim({MarkOf(name)}, achieves[index].reward, _achieveClaimed[index], [this, name] { GetAchieve(name); });
}

void AchievementManager::CheckDaily() {
  _isDailyNeedToShow = false;
  // The offer may be older than the reload which found today's bonus claimed.
  if (CheckDailyTimer()) return;
  const DailyName name = _userDailyData;
  const std::size_t index = IndexOf(name);
  // With the date, the claim is told from yesterday's even if today's reset never reached the server.
  const net::UserData marks{UserDataEntry(KeyOf(name), true),
                            UserDataEntry(UserDataType::DAILY_BONUS_DATE, _dailyBonusDate)};
  Claim(marks, DailyBonus()[index].reward, _dailyClaimed[index], [this, name] { GetDaily(name); });
}

// `claimed` refers to an element of one of the manager's own flag arrays. The callbacks keep that
// reference, and WhileAlive ties them to the manager's lifetime.
void AchievementManager::Claim(const net::UserData& marks, int crowns, bool& claimed, std::function<void()> reoffer) {
  // The flag is set before the request goes out, so accepting again while the answer is pending
  // does not claim twice.
  if (std::exchange(claimed, true)) return;
  // A reload may read the flag anew before the answer is here.
  const auto onPaid = [&claimed] { claimed = true; };
  const auto onFail = [this, &claimed, reoffer](const std::string& error) {
    // Must be cleared before the offer returns: GetAchieve refuses an achievement marked as
    // claimed, and GetDaily offers nothing while a daily flag is set.
    claimed = false;
    ReportFailedClaim(error);
    // Tested before the push, so only the first entry of an empty queue starts the looping timer.
    // Further failures share it.
    if (_unpaid.empty())
      MM::TimerManager().AddTimer(*this, &AchievementManager::ReofferUnpaid, reofferSeconds, {.loop = true});
    _unpaid.push_back(reoffer);
  };
  MM::BackendManager().ClaimReward(marks, crowns, WhileAlive(*this, onPaid), WhileAlive(*this, onFail));
}

// One at a time, and never over another offer, which it would replace.
void AchievementManager::ReofferUnpaid() {
  auto* popup = GetUIClass<YouBoughtPopup>();
  // If the moment is wrong the queue stays as it is, and the timer tries again at its next round.
  if (!CanClaimRewards() || !popup || popup->IsActive() || popup->CheckShow()) return;
  // Taken off the queue before it runs, so the offer leaves no entry behind. If its claim fails
  // again, onFail queues it anew and, if need be, restarts the timer.
  const auto reoffer = std::move(_unpaid.back());
  _unpaid.pop_back();
  if (_unpaid.empty()) MM::TimerManager().StopTimer(*this, &AchievementManager::ReofferUnpaid);
  reoffer();
}

}  // namespace game
