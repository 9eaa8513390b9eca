// The main menu: the player's profile, the ways into a match, and the buttons of every menu popup. Each showing
// reloads the account. It lives for one visit of the menu scene.
#pragma once

#include <memory>
#include <string>

#include "game/core/game_timer.h"
#include "game/core/ui/ui_element.h"

namespace net {
struct LeaderboardEntry;
}

namespace game {

/// Whether an entry of the top list keeps the leaderboard button off: a ranked rating of 0. Without one, it does not.
bool KeepsLeaderboardClosed(const net::LeaderboardEntry& entry);

class FindFriendPanel;
class FriendsPanel;
class MessagesPanel;
class NewFriendPanel;

class MenuPage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_MENU;

  MenuPage();
  ~MenuPage() override;

  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  /// Reloads the account behind the busy popup, and connects chat and rooms. A failure offers another try.
  void UpdateUIData();
  /// Stores a recovered account as this device's, closes the popups that led to it, and reloads.
  void AdoptAccount(const std::string& customId, const std::string& displayName);

  void SetAdsState(bool state);
  void SetNewMsgState(bool state);
  void UpdateCrownsCount(int count);
  void UpdateMaxCrownsCount(int count);
  void UpdateRating();
  void SetVipStatus();
  /// The avatar, the crowns and the daily crowns.
  void SetPlayerImage();
  /// The line under the crowns, for so many earned today.
  static std::string GetMax(int current);

  /// Offers waiting rewards again every second, until there are none.
  void ShowCheck();

  FriendsPanel& PanelFriends();
  FindFriendPanel& PanelFindFriend();
  NewFriendPanel& PanelNewFriend();
  MessagesPanel& PanelMessages();

  /// The account id of the friend request on offer. No other is looked for until its answer has emptied this.
  std::string waitedFriend;

 private:
  struct Panels;

  void BindModeButtons();
  void BindPopupButtons();
  void FindMatch(OnlineGameType type);
  void OnBackgroundTap();
  void PollFriends();
  void CheckShow();

  static bool HasStoredName();
  void OnReloaded();
  void OnReloadFailed();
  void CheckAccountLink();

  std::unique_ptr<Panels> panels;
  GameTimer _timerUpdateFriends;
  GameTimer _timerCheckFriendsRequests;
};

}  // namespace game
