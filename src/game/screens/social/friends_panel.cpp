/*
 * Keeps a row for each confirmed friend and matches the rows to the backend's list. SyncRows does
 * this when the panel opens, when the list has been fetched again and after a removal. A row
 * either opens its conversation in the messages panel or, in remove mode, asks this panel to
 * confirm the removal.
 */
#include "game/screens/social/friends_panel.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/list_rows.h"
#include "game/screens/menu/menu_page.h"
#include "game/screens/social/find_friend_panel.h"
#include "game/screens/social/messages_panel.h"
#include "game/services/i_backend_manager.h"
#include "game/services/i_chat_manager.h"

namespace game {
namespace {

constexpr char rowTemplate[] = "ScrollRect_Friends/VerticalLayoutGroup_Friends/Panel_Friend";
constexpr char removeQuestion[] = "Panel_Remove";

// Dereferenced without a check, so the handlers that use it may run only while the menu page
// exists.
MenuPage& Menu() { return *GetUIClass<MenuPage>(); }

}  // namespace

/// One friend's row, with either a chat button or a remove button.
class FriendPanel final : public Panel {
 public:
  FriendPanel(ObjectRef root, const net::Friend& friendInfo) : Panel(std::move(root)) {
    OnButton("Button_Remove", [this] { Menu().PanelFriends().ShowRemoveFriendPanel(Id()); });
    OnButton("Button_Message", &FriendPanel::OpenConversation);
    MM::ChatManager().EventGotChatMsg.Subscribe(*this, &FriendPanel::OnChatMessage);
    // A new row starts with its chat button, and with its badge worked out from the messages
    // already received.
    ResetData(friendInfo, true);
  }

  const std::string& Id() const { return record.accountId; }

  void ResetData(const net::Friend& friendInfo, bool isChangeRemoveState) {
    if (isChangeRemoveState) SetRemoveButtonState(false);
    // Must come before the badge is worked out, since Concerns compares messages with the id held
    // here.
    record = friendInfo;
    Part<ui::Text>("Text_Name")->SetLiteral(record.displayName);
    const auto isUnread = [this](const ChatMessage& message) { return Concerns(message) && !message.isWasRead; };
    badge->SetActive(std::ranges::any_of(MM::ChatManager().ChatMessages(), isUnread));
  }

  void SetRemoveButtonState(bool shown) const {
    Part("Button_Remove")->SetActive(shown);
    Part("Button_Message")->SetActive(!shown);
  }

 private:
  bool Concerns(const ChatMessage& message) const { return message.IsBetween(MM::BackendManager().AccountId(), Id()); }

  void OnChatMessage(const ChatMessage& message) {
    // An inactive row skips this. Its badge is worked out again from the stored messages when the
    // panel next opens and ResetData runs.
    if (IsActive() && Concerns(message)) badge->SetActive(!Menu().PanelMessages().GetActiveState());
  }

  void OpenConversation() {
    Menu().PanelFindFriend().SetActiveState(false);
    Menu().PanelMessages().OpenPanel(record);
    badge->SetActive(false);
  }

  ObjectRef badge = Part("Button_Message/Image_NewMessage");
  net::Friend record;
};

FriendsPanel::FriendsPanel(ObjectRef root) : Panel(std::move(root)) {
  OnButton("Button_Close", &FriendsPanel::CloseAll);
  OnButton("Button_NewFriend", [] {
    // The two share the place beside this panel.
    Menu().PanelMessages().ClosePanel();
    Menu().PanelFindFriend().SetActiveState(true);
  });
  OnButton("Button_RemoveFriends", &FriendsPanel::ToggleRemoveMode);
  OnClick("Panel_Remove/Button_Yes", [this] { RemoveFriend(friendToRemove); });
  OnClick("Panel_Remove/Button_No", [this] { Part(removeQuestion)->SetActive(false); });
  SetActive(false);
}

// Defined here because the header only declares FriendPanel, and unique_ptr needs the complete
// type to delete a row.
FriendsPanel::~FriendsPanel() = default;

void FriendsPanel::SetActiveState(bool state, bool isHideRemoveFriends) {
  if (state) SyncRows(isHideRemoveFriends);
  SetActive(state);
}

void FriendsPanel::UpdatePanel() {
  // A hidden panel can wait, since SetActiveState syncs it on opening. Passing false leaves remove
  // mode as it is.
  if (GetActiveState()) SyncRows(false);
}

// With rows for A and B and a confirmed list of B and C, the row of A is removed, B is refreshed
// and struck from the list, and C, the only one left in it, gets a new row at the end.
void FriendsPanel::SyncRows(bool isHideRemoveFriends) {
  if (isHideRemoveFriends) isRemove = false;
  // A copy of its own, because entries are struck from it below.
  std::vector<net::Friend> confirmed = MM::BackendManager().Friends();
  std::erase_if(confirmed, [](const net::Friend& record) { return !HasTag(record, net::confirmedTag); });

  // Those who have a row keep it; what is left of the list is new.
  for (std::unique_ptr<FriendPanel>& row : rows) {
    const auto record = std::ranges::find(confirmed, row->Id(), &net::Friend::accountId);
    if (record == confirmed.end()) {
      RemoveRow(row->Root());
      // Left as null and erased after the loop, since erasing here would disturb the vector being
      // walked.
      row.reset();
    } else {
      // Has to come before the erase, which invalidates `record`.
      row->ResetData(*record, isHideRemoveFriends);
      confirmed.erase(record);
    }
  }
  std::erase(rows, nullptr);
  for (const net::Friend& record : confirmed)
    rows.push_back(std::make_unique<FriendPanel>(AddRow(Part(rowTemplate)), record));

  SetText("Button_Friends/Text_FriendsScore", "Friends " + std::to_string(rows.size()));
  Part("Text_Empty")->SetActive(rows.empty());
}

void FriendsPanel::CloseAll() {
  SetActiveState(false, true);
  Menu().PanelFindFriend().SetActiveState(false);
  Menu().PanelMessages().ClosePanel();
}

void FriendsPanel::ToggleRemoveMode() {
  isRemove = !isRemove;
  for (const auto& row : rows) row->SetRemoveButtonState(isRemove);
}

void FriendsPanel::ShowRemoveFriendPanel(const std::string& friendID) {
  // Kept until the question is answered with yes; asking about another friend replaces it.
  friendToRemove = friendID;
  Part(removeQuestion)->SetActive(true);
}

void FriendsPanel::RemoveFriend(const std::string& friendID) {
  // The question closes and the rows are synced only once the backend reports success. There is no
  // failure handler, so after a failure the question stays open.
  const auto onRemoved = [this] {
    Part(removeQuestion)->SetActive(false);
    SyncRows(false);
  };
  MM::BackendManager().DeclineFriendRequest(friendID, WhileAlive(*this, onRemoved), {});
}

}  // namespace game
