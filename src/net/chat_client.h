// Private messages between accounts that are online. Lives as long as its `Client`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/disconnect_cause.h"

namespace net {

class Connection;

struct PrivateMessage {
  std::string sender;  ///< An account id, named by the server.
  std::string receiver;
  std::string text;
};

class ChatClient {
 public:
  explicit ChatClient(Connection& connection);

  /// Connects as the backend's account. Harmless while connected or connecting.
  void Connect();
  void Disconnect();
  bool IsConnected() const;

  /// Goes to the receiver, if online, and back to the sender. Dropped without a connection, or when over 4 KB.
  void SendPrivateMessage(const std::string& receiver, const std::string& text);

  /// Replaces the accounts of interest, for this connection. Two that name each other hear of each other's status.
  void Watch(const std::vector<std::string>& accounts);

  // Called from `Client::Poll`; each may be empty.
  std::function<void()> onConnected;
  std::function<void(DisconnectCause)> onDisconnected;
  std::function<void(const PrivateMessage&)> onMessage;
  std::function<void(const std::string& account, bool isOnline)> onStatus;

 private:
  Connection& connection;
};

}  // namespace net
