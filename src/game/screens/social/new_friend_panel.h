// Asks the player to answer a friend request. The menu page owns it.
#pragma once

#include "game/core/ui/panel.h"

namespace net {
struct Friend;
}

namespace game {

class NewFriendPanel final : public Panel {
 public:
  explicit NewFriendPanel(ObjectRef root);

  void ShowPanel(const net::Friend& friendInfo);
  /// Lets the menu offer the next request.
  void HidePanel();

 private:
  void Answer(bool accept);
  void SetUsable(bool usable);

  std::string requester;
};

}  // namespace game
