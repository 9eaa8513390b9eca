// Private messages between friends. The service and its messages last for the whole run.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/core/i_service.h"

namespace net {
struct Friend;
}

namespace game {

struct ChatMessage {
  /// Whether nobody but these two accounts is involved.
  bool IsBetween(const std::string& one, const std::string& other) const {
    return (senderID == one || senderID == other) && (recieverID == one || recieverID == other);
  }

  std::string senderID;
  std::string recieverID;
  std::string message;
  bool isWasRead = false;
};

class IChatManager : public IService {
 public:
  /// Connects as the logged-in account, and stays connected from then on. Harmless to repeat.
  virtual void Connect() = 0;
  virtual bool IsConnected() const = 0;
  /// Has their coming and going logged. Dropped while disconnected, or when empty.
  virtual void AddFriends(const std::vector<net::Friend>& friendsInfo) = 0;
  /// Dropped while disconnected, or when empty. The sender's copy comes back like any other message.
  virtual void SendPrivateMessage(const std::string& usedID, const std::string& message) = 0;

  /// In order of arrival.
  virtual std::deque<ChatMessage>& ChatMessages() = 0;
  virtual bool HasUnreadMessages() const = 0;

  Event<ChatMessage&> EventGotChatMsg;
};

}  // namespace game
