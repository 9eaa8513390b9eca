// The list of confirmed friends. The menu page owns it.
#pragma once

#include <memory>
#include <vector>

#include "game/core/ui/panel.h"

namespace game {

class FriendPanel;

class FriendsPanel final : public Panel {
 public:
  explicit FriendsPanel(ObjectRef root);
  ~FriendsPanel();

  /// Showing brings the rows up to date; with `isHideRemoveFriends` they go back to their chat buttons.
  void SetActiveState(bool state, bool isHideRemoveFriends);
  bool GetActiveState() const { return IsActive(); }
  /// After the friend list has been fetched again.
  void UpdatePanel();

  /// Asks first.
  void ShowRemoveFriendPanel(const std::string& friendID);
  void RemoveFriend(const std::string& friendID);

 private:
  void SyncRows(bool isHideRemoveFriends);
  void CloseAll();
  void ToggleRemoveMode();

  /// In the order in which the friends were first seen.
  std::vector<std::unique_ptr<FriendPanel>> rows;
  std::string friendToRemove;
  bool isRemove = false;
};

}  // namespace game
