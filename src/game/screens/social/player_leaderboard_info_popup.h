// One player's profile and statistics. Its opener calls SetData, and then shows it.
#pragma once

#include "game/core/ui/ui_element.h"

namespace net {
struct LeaderboardEntry;
}

namespace game {

class PlayerLeaderboardInfoPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_PLAYER_LEADERBOARD_INFO;

  PlayerLeaderboardInfoPopup() : UIElement("PlayerLeaderboardInfoPopup") {}

  /// Null is the own player.
  void SetData(const net::LeaderboardEntry* player = nullptr);

  void Init() override;
  void Show() override;
  void Dispose() override { awaitedAnswer.Reset(); }

 private:
  void Fill(const net::LeaderboardEntry& player, int avatar);
  void ShowStats(bool stats);

  /// Ends when another profile is opened, so that a late answer is dropped.
  Subscriptions awaitedAnswer;
};

}  // namespace game
