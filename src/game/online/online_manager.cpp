// The service's frame, and its reads.
#include "game/online/online_manager.h"

#include <algorithm>

#include "game/config/config.h"
#include "game/core/host.h"
#include "game/core/i_debug_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/online/menu_notices.h"
#include "game/screens/match/game_page.h"
#include "game/screens/menu/lobby_wait_popup.h"
#include "net/client.h"

namespace game {
namespace {

// Null without a client as well as outside a room, so the reads below test this before they ask
// Rooms().
const net::Room* CurrentRoom() {
  net::Client* client = Host::Current().client;
  return client ? client->Rooms().CurrentRoom() : nullptr;
}

}  // namespace

void OnlineManager::Init() {
  // The client is polled by the world's frames alone, so it calls nobody once the world has gone.
  if (Host::Current().client) Rooms().SetListener(this);
  _addBotTimer = GameTimer(Config::botsFillDelay);
}

void OnlineManager::Update() {
  const float step = Time::Delta();
  if (_addBotTimer.CheckTimeEvent(step)) OnBotTimer();
  if (_startTimer.CheckTimeEvent(step)) OnStartOverdue();
  // Time spent in rooms already left is added, so the wait shown does not start over: 20 seconds
  // there and 5 on the bots' timer show as 25.
  if (auto* popup = GetUIClass<LobbyWaitPopup>()) popup->SetTime(_waitedElsewhere + _addBotTimer.GetCurrentTime());
  if (_checkTimer.CheckTimeEvent(step)) OnCheckTimer();
  if (_reconnectTimer.CheckTimeEvent(step, /*nocheck=*/true)) Reconnect();
  if (_giveUpTimer.CheckTimeEvent(step)) {
    TellInMenu("Connection lost", "The server cannot be reached.\nChoose the same mode to return to your match.");
    ReturnToMenu();
  }
  // Comes last, so that a notice queued earlier in this frame can already be taken if the popup is
  // free; otherwise it waits for a later frame.
  ShowNextMenuNotice();
}

net::RoomsClient& OnlineManager::Rooms() { return MM::Net().Rooms(); }

const net::Properties& OnlineManager::Properties() {
  // Callers get a reference, so the empty set has to outlive the call.
  static const net::Properties none;
  return CurrentRoom() ? CurrentRoom()->properties : none;
}

void OnlineManager::Log(std::string_view line) { MM::DebugManager().Log(line); }

GamePage& OnlineManager::Page() { return *GetUIClass<GamePage>(); }

bool OnlineManager::IsPlaying() const {
  // The test for the page comes with the rest because Page() dereferences it unchecked: handlers
  // may call Page() only once this has answered true.
  return CurrentRoom() && !_isLeaver && IsOnlineMatch() && MM::GameManager().IsGameStarted() && GetUIClass<GamePage>();
}

bool OnlineManager::IsConnected() const { return Host::Current().client && Rooms().IsConnected(); }

bool OnlineManager::IsMasterClient() const { return CurrentRoom() && Rooms().IsMaster(); }

const net::Member* OnlineManager::LocalPlayer() const { return CurrentRoom() ? Rooms().OwnMember() : nullptr; }

int OnlineManager::MyIndex() const {
  // A seat's number is its position in `_players`: if the third record carries the own id, the
  // answer is 2. An empty list or an unknown id gives -1, which callers must catch before using it
  // as an index.
  const auto own = std::ranges::find(_players, _userId, &NetPlayer::playerID);
  return own == _players.end() ? -1 : static_cast<int>(own - _players.begin());
}

NetPlayer* OnlineManager::CurrentBattleData() {
  const int seat = MyIndex();
  return seat < 0 ? nullptr : _players[seat].get();
}

}  // namespace game
