/*
 * Sends private messages to other players and keeps the received ones. Connect installs the
 * handlers and a timer that tries again while the connection is down. An incoming text is split
 * into its fields and checked against the sender and receiver that the server reports, then
 * stored, announced through an event and reflected in the menu's mark for new messages.
 */
#include "game/services/chat_manager.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/core/i_debug_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_backend_manager.h"
#include "net/client.h"

namespace game {
namespace {

/// A message travels as its type, sender, receiver and text, with this between them.
constexpr char separator[] = "\u255A";
constexpr std::size_t fieldCount = 4;
constexpr float reconnectPeriod = 1;

net::ChatClient& Chat() { return MM::Net().Chat(); }

void OnStatusUpdate(const std::string& account, bool isOnline) {
  const int status = static_cast<int>(isOnline ? OnlineStatus::ONLINE : OnlineStatus::OFFLINE);
  MM::DebugManager().Log("OnStatusUpdate: user: " + account + " status: " + std::to_string(status));
}

}  // namespace

void ChatManager::Connect() {
  // A second call ends here, so there is one reconnect timer. The handlers are set before the
  // client connects, or the first events could be missed.
  if (std::exchange(_isStarted, true)) return;
  Chat().onConnected = WhileAlive(*this, [] { MM::DebugManager().Log("OnChatConnected"); });
  Chat().onDisconnected = WhileAlive(*this, [](net::DisconnectCause) { MM::DebugManager().Log("OnChatDisconnected"); });
  Chat().onMessage = WhileAlive(*this, [this](const net::PrivateMessage& message) { OnPrivateMessage(message); });
  Chat().onStatus = WhileAlive(*this, &OnStatusUpdate);
  Chat().Connect();
  MM::TimerManager().AddTimer(*this, &ChatManager::Reconnect, reconnectPeriod, {.loop = true});
}

void ChatManager::Reconnect() {
  if (!IsConnected()) Chat().Connect();
}

bool ChatManager::IsConnected() const { return Chat().IsConnected(); }

void ChatManager::AddFriends(const std::vector<net::Friend>& friendsInfo) {
  // Nothing is kept for later: a list given while the chat is offline has to be given again once
  // it is connected.
  if (friendsInfo.empty() || !IsConnected()) return;
  std::vector<std::string> accounts;
  accounts.reserve(friendsInfo.size());
  for (const net::Friend& record : friendsInfo) accounts.push_back(record.accountId);
  Chat().Watch(accounts);
}

void ChatManager::SendPrivateMessage(const std::string& usedID, const std::string& message) {
  if (!IsConnected() || message.empty()) return;
  const std::string type = std::to_string(static_cast<int>(MessageType::PRIVATE));
  // The account id has to be the sender that the server will report, since the receiving side
  // drops a message whose fields differ from that.
  Chat().SendPrivateMessage(
      usedID, type + separator + MM::BackendManager().AccountId() + separator + usedID + separator + message);
}

void ChatManager::OnPrivateMessage(const net::PrivateMessage& received) {
  MM::DebugManager().Log("OnPrivateMessage: sender: " + received.sender);
  const auto fields = engine::SplitExactly(received.text, separator);
  // The count is tested first, so that the indexing that follows stays in range.
  if (fields.size() < fieldCount || ParseEnum<MessageType>(fields[0]) != MessageType::PRIVATE) return;
  // Anybody can write any name into the text; only the server's word counts.
  if (fields[1] != received.sender || fields[2] != received.receiver) return;

  _chatMessages.push_back(
      {.senderID = received.sender, .recieverID = received.receiver, .message = std::string(fields[3])});
  EventGotChatMsg(_chatMessages.back());
  if (auto* menu = GetUIClass<MenuPage>()) menu->SetNewMsgState(HasUnreadMessages());
}

// With no messages at all, all_of is true and nothing is unread.
bool ChatManager::HasUnreadMessages() const { return !std::ranges::all_of(_chatMessages, &ChatMessage::isWasRead); }

}  // namespace game
