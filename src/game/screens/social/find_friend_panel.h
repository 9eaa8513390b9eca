// Looks a player up by name and sends them a friend request. The menu page owns it.
#pragma once

#include <vector>

#include "game/core/ui/panel.h"

namespace net {
struct PlayerName;
}

namespace game {

class FindFriendPanel final : public Panel {
 public:
  explicit FindFriendPanel(ObjectRef root);

  void SetActiveState(bool state);
  /// Chooses whom the request goes to.
  void SetSendData(const std::string& playerID);

 private:
  void Search(const std::string& name);
  void AddResult(const net::PlayerName& player);
  void ClearResults();
  void SendRequest();

  ObjectRef buttonSendRequest = Part("Button_NewFriend");
  std::vector<ObjectRef> results;
  std::string chosenPlayer;
};

}  // namespace game
