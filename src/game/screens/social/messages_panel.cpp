/*
 * Shows the lines exchanged with one partner and sends new ones. Opening the panel replays the
 * chat manager's stored messages through AddLine and then subscribes it to incoming ones, so both
 * take the same path: filter by partner, mark as read, add a row. Closing ends the subscription
 * but keeps the rows, which the next opening removes.
 */
#include "game/screens/social/messages_panel.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/list_rows.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_backend_manager.h"
#include "game/services/i_chat_manager.h"

namespace game {
namespace {

constexpr char inputMessage[] = "Image_InputFieldMessageBack/InputField_Message";
constexpr char friendsLine[] = "ScrollRect_Messages/VerticalLayoutGroup_Messages/Text_User1";
constexpr char ownLine[] = "ScrollRect_Messages/VerticalLayoutGroup_Messages/Text_User2";

}  // namespace

MessagesPanel::MessagesPanel(ObjectRef root) : Panel(std::move(root)) {
  OnClick("Button_Send", &MessagesPanel::Send);
  OnEnter(inputMessage, "Button_Send");
  // The next line is typed at once.
  Part<ui::InputField>(inputMessage)->onSubmit.Subscribe(*this, [this](const std::string&) {
    Part<ui::InputField>(inputMessage)->Focus();
  });
}

void MessagesPanel::OpenPanel(const net::Friend& friendInfo) {
  RemoveRows(lines);
  // Set before any line is added, since AddLine filters by the partner's account and shows the
  // partner's name.
  partner = friendInfo;
  Part<ui::Text>("Text_Title")->SetLiteral(partner.displayName);

  IChatManager& chat = MM::ChatManager();
  for (ChatMessage& message : chat.ChatMessages()) AddLine(message);
  // The panel may be reopened for another friend without ClosePanel in between. A subscription
  // left from before would then add each new line twice.
  listening.Reset();
  chat.EventGotChatMsg.Subscribe(listening, [this](ChatMessage& message) { AddLine(message); });
  // Asked only after the loop above, which has marked this partner's messages as read. What is
  // still unread belongs to other conversations.
  if (auto* menu = GetUIClass<MenuPage>()) menu->SetNewMsgState(chat.HasUnreadMessages());
  SetActive(true);
}

void MessagesPanel::ClosePanel() {
  // From here on an incoming message no longer reaches AddLine, and so is not marked as read by a
  // hidden panel.
  listening.Reset();
  SetActive(false);
}

// Leaves the messages of other conversations alone.
void MessagesPanel::AddLine(ChatMessage& message) {
  const IBackendManager& backend = MM::BackendManager();
  if (!message.IsBetween(backend.AccountId(), partner.accountId)) return;
  message.isWasRead = true;

  const bool isFriends = message.senderID == partner.accountId;
  const ObjectRef line = lines.emplace_back(AddRow(Part(isFriends ? friendsLine : ownLine)));
  line->Get<ui::Text>()->SetLiteral((isFriends ? partner.displayName : backend.DisplayName()) + ": " + message.message);
  // Each line goes in above the earlier ones, so the message added last is on top.
  line->SetSiblingIndex(0);
}

// The own line appears when the server's copy of it comes back.
void MessagesPanel::Send() {
  const auto input = Part<ui::InputField>(inputMessage);
  MM::ChatManager().SendPrivateMessage(partner.accountId, input->Value());
  input->SetValue("");
}

}  // namespace game
