/*
 * Turns watched rewarded videos into crowns on the account. Init wires up the video's events and
 * requests the first video; a reward earned from the menu joins a queue, and a looping timer
 * offers the front of that queue in a popup once claiming is possible. ClaimReward then sends it
 * to the backend. Success removes it from the queue, while failure leaves it in front to be
 * offered again after a pause.
 */
#include "game/services/ad_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/console.h"
#include "game/core/i_debug_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/screens/menu/menu_page.h"
#include "game/screens/menu/you_bought_popup.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"
#include "game/services/rewards.h"

namespace game {
namespace {

namespace console = engine::console;

constexpr float handOffPeriod = 0.01f;

void EnableAdvertButton() {
  if (auto* menu = GetUIClass<MenuPage>()) menu->SetAdsState(true);
}

}  // namespace

void ADManager::Init() {
  // Each handler holds its own copies of the name and the action, since both parameters are gone
  // by the time an event fires. Subscribing comes before the first request, so its outcome cannot
  // slip past.
  const auto on = [this](
                      auto& event, std::string name, std::function<void()> action = [] {}) {
    event.Subscribe(*this, [name, action](const auto&...) {
      console::Log("Rewarded video: " + name);
      action();
    });
  };
  on(video.onLoaded, "loaded", EnableAdvertButton);
  // A press then finds nothing loaded, and asks again.
  on(video.onFailedToLoad, "failed to load", EnableAdvertButton);
  on(video.onOpening, "opening");
  on(video.onStarted, "started");
  on(video.onRewarded, "rewarded");
  on(video.onClosed, "closed", [this] { RequestRewardBasedVideo(); });
  on(video.onLeavingApplication, "leaving the application");
  video.onRewarded.Subscribe(*this, &ADManager::OnRewarded);
  RequestRewardBasedVideo();
}

void ADManager::RequestRewardBasedVideo() {
  console::Log("RequestRewardBasedVideo");
  video.Load();
}

bool ADManager::IsLoaded(AdsType type) {
  if (type != AdsType::REWARDED) return false;
  if (!video.IsLoaded()) RequestRewardBasedVideo();
  return video.IsLoaded();
}

void ADManager::ShowAD(AdsType type, AdsCaller caller) {
  console::Log("ShowAD");
  adsCaller = caller;
  if (!IsLoaded(type)) return;
  console::Log("ShowRewarded");
  console::Log("Rewarded!=null");
  IsADOpened = true;
  video.Show();
}

void ADManager::OnRewarded(double amount) {
  MM::DebugManager().Log("AD WAS WATCHED. TYPE: " + std::string(NameOf(adsCaller)));
  if (adsCaller != AdsCaller::MENU_REWARD) return;
  // A half goes to the even neighbour.
  rewards.push_back({.amount = amount, .crowns = static_cast<int>(std::nearbyint(amount))});
  StartHandOff();
}

void ADManager::StartHandOff() {
  MM::TimerManager().StopTimer(*this, &ADManager::StartAdsReconnectTimer);
  MM::TimerManager().AddTimer(*this, &ADManager::StartAdsReconnectTimer, handOffPeriod, {.loop = true});
}

// Waits for the connection, which the advert has cut, and for the menu.
void ADManager::StartAdsReconnectTimer() {
  if (rewards.empty()) return MM::TimerManager().StopTimer(*this, &ADManager::StartAdsReconnectTimer);
  // One offer at a time: the first test covers an open popup, the second a claim still waiting for
  // its answer.
  if (offeredIn || isClaiming || !CanClaimRewards()) return;
  if (auto* popup = GetUIClass<YouBoughtPopup>()) DelayOfSeccessedReport(*popup);
}

void ADManager::DelayOfSeccessedReport(YouBoughtPopup& popup) {
  offeredIn = &popup;
  const Reward& reward = rewards.front();
  const bool isAchieved = MM::AchievementManager().GetAchieve(AchieveName::CULTIVATING_CROWNS);
  console::Log(fmt::format("{} {} {}", isAchieved, reward.amount, reward.crowns));
  popup.SetADs({.name = "Rewarded Ads", .reward = reward.crowns});
}

void ADManager::ClaimReward() {
  // Taking the offer out makes a second press end here, as does a popup that has since gone.
  if (!std::exchange(offeredIn, {})) return;
  isClaiming = true;
  IBackendManager& backend = MM::BackendManager();
  Reward& reward = rewards.front();
  // The number is fixed at the first claim and kept through retries. With 4 adverts on record the
  // reward gets 5, and sends 5 again after a failure; once 5 is mirrored, the next reward gets 6.
  if (reward.number == 0) reward.number = NumberOf(backend.UserData(), UserDataType::ADVERTS_PAID) + 1;

  const auto onPaid = [this] {
    isClaiming = false;
    rewards.pop_front();
  };
  // The loop has to stop too, or it would make the offer again within one period.
  const auto onFail = [this](const std::string& error) {
    isClaiming = false;
    ReportFailedClaim(error);
    MM::TimerManager().StopTimer(*this, &ADManager::StartAdsReconnectTimer);
    MM::TimerManager().AddTimer(*this, &ADManager::StartHandOff, reofferSeconds);
  };
  backend.ClaimReward({UserDataEntry(UserDataType::ADVERTS_PAID, reward.number)}, reward.crowns,
                      WhileAlive(*this, onPaid), WhileAlive(*this, onFail));
}

}  // namespace game
