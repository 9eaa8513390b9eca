// The service behind IADManager.
#pragma once

#include <deque>

#include "game/services/i_ad_manager.h"
#include "game/services/rewarded_video.h"

namespace game {

class UIElement;
class YouBoughtPopup;

class ADManager final : public IADManager {
 public:
  void Init() override;
  void Update() override { video.Update(); }

  bool IsLoaded(AdsType type) override;
  void ShowAD(AdsType type, AdsCaller caller) override;
  void ClaimReward() override;

 private:
  struct Reward {
    double amount = 0;
    int crowns = 0;
    /// Which of the account's adverts it pays for, so that a repeated claim pays once. 0 until the first claim.
    int number = 0;
  };

  void RequestRewardBasedVideo();
  void OnRewarded(double amount);
  void StartHandOff();
  void StartAdsReconnectTimer();
  void DelayOfSeccessedReport(YouBoughtPopup& popup);

  RewardedVideo video;
  AdsCaller adsCaller{};
  /// Earned and not paid yet, oldest first. Only the first is ever on offer.
  std::deque<Reward> rewards;
  /// The popup that holds the offer. When it goes with the menu, the offer is made again.
  Handle<UIElement> offeredIn;
  bool isClaiming = false;
};

}  // namespace game
