/*
 * Translates between chat calls and the JSON messages of a `Connection`. Calls go out as messages
 * with an `op`, and incoming ones are sorted by theirs into the public callbacks, which are looked
 * up at each event and so may be set after construction.
 */
#include "net/chat_client.h"

#include "net/connection.h"

namespace net {

// The handlers hold `this`, so the object must stay in place while the connection can call them.
ChatClient::ChatClient(Connection& connection) : connection(connection) {
  connection.onOpened = [this] {
    if (onConnected) onConnected();
  };
  connection.onClosed = [this](DisconnectCause cause) {
    if (onDisconnected) onDisconnected(cause);
  };
  connection.onMessage = [this](const std::string& op, const wire::Json& message) {
    if (op == "status") {
      if (onStatus) onStatus(wire::Text(message, "account"), wire::Field<bool>(message, "online"));
      return;
    }
    const PrivateMessage received{wire::Text(message, "sender"), wire::Text(message, "receiver"),
                                  wire::Text(message, "text")};
    if (onMessage) onMessage(received);
  };
}

void ChatClient::Connect() { connection.Open(); }

void ChatClient::Disconnect() { connection.Close(); }

bool ChatClient::IsConnected() const { return connection.IsOpen(); }

void ChatClient::SendPrivateMessage(const std::string& receiver, const std::string& text) {
  if (text.size() <= wire::maxChatBytes) connection.Send({{"op", "say"}, {"receiver", receiver}, {"text", text}});
}

// The list is not remembered here: send it again after each reconnect, and not before
// `onConnected`.
void ChatClient::Watch(const std::vector<std::string>& accounts) {
  connection.Send({{"op", "watch"}, {"accounts", accounts}});
}

}  // namespace net
