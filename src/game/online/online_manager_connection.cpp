// Connecting, coming back after a disconnect, leaving, and what leaving costs.
#include <fmt/format.h>

#include "game/core/i_data_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/online/i_ai_manager.h"
#include "game/online/match_booking.h"
#include "game/online/match_kinds.h"
#include "game/online/menu_notices.h"
#include "game/online/online_manager.h"
#include "game/online/standings.h"
#include "game/screens/match/game_page.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

using net::DisconnectCause;

constexpr float reconnectPeriod = 0.5f;
constexpr float giveUpSeconds = 60;

// Leaves a running timer alone. Another disconnect during the wait comes through here again, and
// restarting the timer would push the 60 seconds for giving up ahead each time.
void KeepRunning(GameTimer& timer, float seconds) {
  if (!timer.IsTimerOn()) timer.Start(seconds);
}

/// The client knows its own causes only.
std::string_view CauseName(DisconnectCause cause) { return cause == adWatchCause ? "ADWATCH" : NameOf(cause); }

}  // namespace

void OnlineManager::Connect(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure) {
  // With a connection already up, the success callback runs at once, and neither callback is
  // stored.
  if (IsConnected()) return onSuccess ? onSuccess() : void();
  _onConnectToMasterAction = std::move(onSuccess);
  _onConnectToMasterFailAction = std::move(onFailure);
  Rooms().Connect();
}

void OnlineManager::Disconnect() {
  // Were this timer left running, Update would connect again when it fires.
  _reconnectTimer.ClearCurrentValue();
  Rooms().Disconnect();
}

void OnlineManager::OnConnected() {
  Log("OnConnectedToMaster");
  _isWasInited = true;
  _reconnectTimer.ClearCurrentValue();
  _giveUpTimer.ClearCurrentValue();
  // A match or a search that was waiting for the connection goes on.
  if (_roomType != OnlineGameType::NONE) IsOnlineMatch() ? Rooms().ReconnectAndRejoin() : EnterLobby(_roomType);
  _onConnectToMasterFailAction = {};
  // Taken out of the member before the call, so it runs once, and a callback that calls Connect
  // itself does not lose what it stores there.
  if (const auto onSuccess = std::exchange(_onConnectToMasterAction, {})) onSuccess();
}

void OnlineManager::OnDisconnected(DisconnectCause cause) {
  Log(fmt::format("OnDisconnected. Reason: {}", CauseName(cause)));
  Log(fmt::format("{}\t {}", NameOf(MM::StateManager().Scene()), NameOf(MM::StateManager().AppState())));
  _onConnectToMasterAction = {};
  if (const auto onFailure = std::exchange(_onConnectToMasterFailAction, {})) onFailure(std::string(CauseName(cause)));
  // A disconnect that this side asked for, as AwaitConnection does, must not start another round
  // of leaving and reconnecting.
  if (cause == DisconnectCause::ByClient) return;
  if (cause == DisconnectCause::Replaced) {
    TellInMenu("Match taken over", "Your account has joined this match from another device.");
    // Has to come before ReturnToMenu, which sets the type to NONE, after which the stored room
    // could no longer be named.
    ForgetStoredRoom(_roomType);
    ReturnToMenu();
  }
  // After a takeover the type is already NONE, so this is skipped and the client merely reconnects
  // for the menu.
  if (_roomType != OnlineGameType::NONE) LeaveGame(/*isSaveRoom=*/true);
  if (!IsConnected()) KeepRunning(_reconnectTimer, reconnectPeriod);
}

void OnlineManager::Reconnect() {
  Log(_roomType == OnlineGameType::NONE ? "Reconnect" : "ReconnectAndRejoin");
  // The menu can be reached without the server, but a match is chosen by the account's ratings, and overwrites them.
  if (_roomType != OnlineGameType::NONE && !MM::BackendManager().PlayerInfo()) return LoadAccount();
  Rooms().Connect();
}

void OnlineManager::LoadAccount() {
  const bool hasAccount = !MM::DataManager().GetString(StorageDataField::CUSTOM_ID).empty();
  // The test sets the flag as it reads it, so repeated calls from Reconnect keep to one request at
  // a time. Success and failure both clear it; a later Reconnect then connects if the account is
  // there, or asks again.
  if (!hasAccount || std::exchange(_isLoadingAccount, true)) return;
  auto onAnswer = WhileAlive(*this, [this](const auto&...) { _isLoadingAccount = false; });
  MM::BackendManager().GetAllInfo(onAnswer, onAnswer);
}

void OnlineManager::AwaitConnection() {
  Rooms().Disconnect();
  KeepRunning(_reconnectTimer, reconnectPeriod);
  KeepRunning(_giveUpTimer, giveUpSeconds);
}

// Saving the room keeps `_roomType`, by which OnConnected knows that there is a match to rejoin or
// a search to resume. Without saving, the type is cleared and its old value tells which stored
// room to forget.
void OnlineManager::LeaveGame(bool isSaveRoom) {
  Log(fmt::format("LeaveGame: isSaveRoom: {}", isSaveRoom ? "True" : "False"));
  StopPlaying();
  if (isSaveRoom) {
    AwaitConnection();
    if (auto* page = GetUIClass<GamePage>()) page->SetPhase("RECONNECTING");
    return;
  }
  Rooms().LeaveRoom();
  Rooms().LeaveLobby();
  _giveUpTimer.ClearCurrentValue();
  _isOpeningNext = false;
  _waitedElsewhere = 0;
  ForgetStoredRoom(std::exchange(_roomType, OnlineGameType::NONE));
}

void OnlineManager::StopPlaying() {
  MM::AIManager().StopTimers();
  _addBotTimer.ClearCurrentValue();
  _startTimer.ClearCurrentValue();
  _checkTimer.ClearCurrentValue();
  _openRerolls.clear();
  _selected = -1;
  _isLeaver = _isExcused = _isPhaseInFlight = _isCheckOverdue = false;

  // The resets above also serve a search that has no match yet. What follows touches the board and
  // page of a started online match only.
  if (!IsOnlineMatch() || !MM::GameManager().IsGameStarted()) return;
  MM::GameManager().EndBattle();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_SHOP);
  if (auto* page = GetUIClass<GamePage>()) {
    page->ClearAllSlots();
    page->SetActiveFightButton(false);
    page->SetActiveCountOfHeros(false);
  }
}

/// Gives up the search or the match, but not the stored room.
void OnlineManager::ReturnToMenu() {
  // Cleared before LeaveGame, which then passes NONE to ForgetStoredRoom, so the room stored under
  // the real type stays available for a return.
  _roomType = OnlineGameType::NONE;
  LeaveGame(/*isSaveRoom=*/false);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_LOBBY_WAIT);
  if (IsOnlineMatch()) MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
}

void OnlineManager::DecreaseLeaverRating(bool isByAverage, bool isShowInfoPopup) {
  const int rating = OwnRating(_roomType);
  // A rating below 1 is left as it is: nothing is booked and no notice is queued.
  if (rating < 1) return;
  const NetPlayer* own = isByAverage ? CurrentBattleData() : nullptr;
  const int lastPlace = seatCount - 1;
  // The leaver is rated as last, against the average of all seats if that is asked for and the own
  // record is in the list. Otherwise the account's rating is set against itself, as if all seats
  // were equal: 1000 is measured against 1000.
  const int change = own ? RatingChange(own->playerRating, AverageRating(_players), lastPlace)
                         : RatingChange(rating, rating, lastPlace);
  const int lowered = ChangedRating(rating, change);

  BookPenalty(_roomType, lowered);
  // The penalty has been booked by now whatever the match type; these conditions hold back the
  // notice alone.
  if (!isShowInfoPopup || _roomType != OnlineGameType::SOLO_RANKED) return;
  TellInMenu(
      "Rating Penalty",
      fmt::format("Your ranked rating has \n decreased due to \n disconnecting from a \n ranked game. \n ({}  => {})",
                  rating, lowered),
      "Accept");
}

}  // namespace game
