// The service behind IChatManager.
#pragma once

#include "game/services/i_chat_manager.h"

namespace net {
struct PrivateMessage;
}

namespace game {

class ChatManager final : public IChatManager {
 public:
  void Connect() override;
  bool IsConnected() const override;
  void AddFriends(const std::vector<net::Friend>& friendsInfo) override;
  void SendPrivateMessage(const std::string& usedID, const std::string& message) override;

  std::deque<ChatMessage>& ChatMessages() override { return _chatMessages; }
  bool HasUnreadMessages() const override;

 private:
  void Reconnect();
  void OnPrivateMessage(const net::PrivateMessage& received);

  // A deque, because appending leaves references to earlier messages valid. Iterators do not
  // survive it, so none may be held while a message can arrive.
  std::deque<ChatMessage> _chatMessages;
  // Set by the first Connect and not cleared; it does not tell whether the chat is connected.
  bool _isStarted = false;
};

}  // namespace game
