/*
 * Puts one friend request before the player and sends the answer to the backend. ShowPanel keeps
 * the requester's account for Answer, which locks both buttons until the backend replies. Success
 * hides the panel and clears the menu's waiting friend; failure unlocks the buttons, so that the
 * player can try again.
 */
#include "game/screens/social/new_friend_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui/escape_key.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_backend_manager.h"

namespace game {

NewFriendPanel::NewFriendPanel(ObjectRef root) : Panel(std::move(root)) {
  OnButton("Button_Yes", [this] { Answer(true); });
  OnButton("Button_No", [this] { Answer(false); });
  // The request comes unasked; a key that closes things must not turn it down.
  Part("Button_No")->SetTag(std::string(answerTag));
  SetActive(false);
}

void NewFriendPanel::ShowPanel(const net::Friend& friendInfo) {
  // A successful answer hides the panel with its buttons still locked, so they are unlocked here
  // for the next request.
  SetUsable(true);
  requester = friendInfo.accountId;
  Part<ui::Text>("Text_Name")->SetLiteral(friendInfo.displayName);
  SetActive(true);
}

void NewFriendPanel::HidePanel() {
  SetActive(false);
  if (auto* menu = GetUIClass<MenuPage>()) menu->waitedFriend.clear();
}

void NewFriendPanel::Answer(bool accept) {
  // Comes before the request, so that a second click cannot send another answer, perhaps the
  // opposite one, while the first is under way.
  SetUsable(false);
  // Both methods take the same arguments, so the choice is made once and the call below serves
  // either answer.
  const auto request = accept ? &IBackendManager::ConfirmFriendRequest : &IBackendManager::DeclineFriendRequest;
  const auto onAnswered = [this] { HidePanel(); };
  const auto onFail = [this](const std::string&) { SetUsable(true); };
  (MM::BackendManager().*request)(requester, WhileAlive(*this, onAnswered), WhileAlive(*this, onFail));
}

void NewFriendPanel::SetUsable(bool usable) {
  for (const char* path : {"Button_Yes", "Button_No"}) Part<ui::Button>(path)->SetInteractable(usable);
}

}  // namespace game
