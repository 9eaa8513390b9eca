/*
 * Searches for players by name and sends a friend request to the one chosen. Finishing an edit of
 * the field starts the search, each answer adds a row, and switching on a row's toggle stores its
 * account id and reveals the send button. A request that succeeds closes the panel.
 */
#include "game/screens/social/find_friend_panel.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/mm.h"
#include "game/core/ui/list_rows.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

constexpr char inputName[] = "Panel_Find/Image_InputFieldNameBack/InputField_Name";
constexpr char rowTemplate[] = "ScrollRect_Friends/VerticalLayoutGroup_Friends/Panel_Friend";

}  // namespace

FindFriendPanel::FindFriendPanel(ObjectRef root) : Panel(std::move(root)) {
  OnButton("Button_Close", [this] { SetActiveState(false); });
  OnButton("Button_NewFriend", &FindFriendPanel::SendRequest);
  Part<ui::InputField>(inputName)->onEndEdit.Subscribe(*this, &FindFriendPanel::Search);
  SetActive(false);
}

void FindFriendPanel::SetActiveState(bool state) {
  // Cleared on opening, so each visit starts with an empty field and no rows.
  if (state) {
    ClearResults();
    Part<ui::InputField>(inputName)->SetValue("");
  }
  SetActive(state);
}

void FindFriendPanel::ClearResults() {
  RemoveRows(results);
  buttonSendRequest->SetActive(false);
}

void FindFriendPanel::Search(const std::string& name) {
  if (name.empty()) return;
  ClearResults();
  // The answer comes later, so WhileAlive guards the captured `this`. There is no failure handler:
  // a failed search just leaves the list empty.
  MM::BackendManager().FindPlayer(name, WhileAlive(*this, [this](const net::PlayerName& player) { AddResult(player); }),
                                  {});
}

void FindFriendPanel::AddResult(const net::PlayerName& player) {
  const ObjectRef row = results.emplace_back(AddRow(Part(rowTemplate)));
  row->Get<ui::Text>("Text_Name")->SetLiteral(player.displayName);
  // The id is copied because `player` is a reference that need not outlive this call. Switching a
  // toggle off is ignored, so the last choice stands.
  row->Get<ui::Toggle>()->onValueChanged.Subscribe(*this, [this, id = player.accountId](bool on) {
    if (on) SetSendData(id);
  });
}

void FindFriendPanel::SetSendData(const std::string& playerID) {
  chosenPlayer = playerID;
  buttonSendRequest->SetActive(true);
}

void FindFriendPanel::SendRequest() {
  // Hidden before the request goes out, so a second tap cannot send it twice. A failure brings it
  // back for another try.
  buttonSendRequest->SetActive(false);
  const auto onSent = [this] { SetActiveState(false); };
  const auto onFail = [this](const std::string&) { buttonSendRequest->SetActive(true); };
  MM::BackendManager().SendFriendRequest(chosenPlayer, WhileAlive(*this, onSent), WhileAlive(*this, onFail));
}

}  // namespace game
