// Finding a room, filling it with bots, and entering its match.
#include <fmt/format.h>

#include <algorithm>

#include "game/config/config.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/match/seats.h"
#include "game/online/i_ai_manager.h"
#include "game/online/match_kinds.h"
#include "game/online/menu_notices.h"
#include "game/online/online_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

/// From this rating on, a room waits longer for people, with a window that narrows.
constexpr int highRating = 1900;
constexpr float extraWait = 5;
constexpr float longestWait = 20;
/// Beyond the master's wait for bots, for its messages to arrive. A master that took longer has not run the game.
constexpr float startGrace = 5;
constexpr std::size_t overdueRoomsKept = 8;

/// As long as the room's master waits for people before it fills its room with bots.
float MastersWait(const net::Room& room, OnlineGameType kind) {
  if (!IsRated(kind)) return Config::botsFillDelay;
  const auto master = std::ranges::find(room.members, room.master, &net::Member::number);
  if (master == room.members.end()) return longestWait;
  const auto rating = master->properties.find(ratingKey);
  return rating != master->properties.end() && rating->second < highRating ? Config::botsFillDelay : longestWait;
}

/// A seat whose player has spoilt its record is held by a blank one, until the next phase brings a sound one.
RoomRecords RecordsOnRejoin(const net::Properties& properties) {
  const int wave = ReadWave(properties);
  RoomRecords records;
  for (int seat = 0; seat < seatCount; ++seat) {
    NetPlayer blank = NetPlayer::ForMember(seat, {}, 0);
    blank.currentLvl = wave;
    const std::optional<NetPlayer> record = ReadRecord(properties, seat);
    records.push_back(record && FitsRound(*record, wave) ? *record : blank);
  }
  return records;
}

}  // namespace

void OnlineManager::EnterLobby(OnlineGameType type) {
  _roomType = type;
  if (IsConnected() && MM::BackendManager().PlayerInfo()) return Rooms().JoinLobby(LobbyName(type));
  AwaitConnection();
  Reconnect();
}

void OnlineManager::OnJoinedLobby() {
  Log("OnJoinedLobby");
  if (_roomType == OnlineGameType::NONE) return;
  Rooms().SetOwnProperties(OwnMemberProperties(_roomType));
  if (const std::string room = StoredRoom(_roomType); !room.empty()) {
    Log("RejoinRoom");
    return Rooms().RejoinRoom(room);
  }
  std::exchange(_isOpeningNext, false) ? CreateRoom() : JoinRandomRoom();
}

void OnlineManager::JoinRandomRoom() {
  if (_roomType == OnlineGameType::BOTS) return CreateRoom();
  Log("JoinRandomRoom");
  Log("lobbyType.Name: " + LobbyName(_roomType));
  Rooms().JoinRandomRoom(LobbyName(_roomType), JoinFilter(_roomType), {_overdueRooms.begin(), _overdueRooms.end()});
}

void OnlineManager::CreateRoom() {
  Log("lobbyType.Name: " + LobbyName(_roomType));
  Log("CreateRoom");
  Rooms().CreateRoom(LobbyName(_roomType), NewRoomOptions(_roomType));
}

void OnlineManager::OnJoinRoomFailed(const net::Error& error) {
  Log("OnJoinRoomFailed:" + error.message);
  if (!StoredRoom(_roomType).empty()) DecreaseLeaverRating(/*isByAverage=*/false, /*isShowInfoPopup=*/true);
  ForgetStoredRoom(_roomType);
  if (IsOnlineMatch()) return ReturnToMenu();
  // The next result is counted from the rating brought in, which must not be the one from before the penalty.
  Rooms().SetOwnProperties(OwnMemberProperties(_roomType));
  JoinRandomRoom();
}

void OnlineManager::OnJoinRandomFailed(const net::Error&) {
  Log("OnJoinRandomFailed");
  Log(fmt::format("Current app state: {}", NameOf(MM::StateManager().AppState())));
  CreateRoom();
}

void OnlineManager::OnCreateRoomFailed(const net::Error& error) {
  Log("OnCreateRoomFailed");
  TellInMenu("No match", error.message);
  ReturnToMenu();
}

void OnlineManager::OnJoinedRoom() {
  const net::Room& room = *Rooms().CurrentRoom();
  Log(fmt::format("OnJoinedRoom. Players count: {} Room name: {}", room.members.size(), room.name));
  Log(fmt::format("Room phase: {}\t : {}\t : {}", NameOf(GetNetPhase()), NameOf(MM::StateManager().Scene()),
                  NameOf(MM::StateManager().AppState())));
  _userId = LocalPlayer()->userId;
  if (room.started) return EnterMatch(RecordsOnRejoin(room.properties), GetNetPhase() != GamePhase::NONE);
  StoreRoom(_roomType, room.name);
  SetBotTimer(_roomType == OnlineGameType::BOTS ? 0 : Config::botsFillDelay);
  WaitForTheStart();
}

void OnlineManager::WaitForTheStart() {
  const net::Room* room = Rooms().CurrentRoom();
  if (!room || room->started || IsMasterClient()) return _startTimer.ClearCurrentValue();
  _startTimer.Start(MastersWait(*room, _roomType) + startGrace);
}

void OnlineManager::OnStartOverdue() {
  _startTimer.ClearCurrentValue();
  const net::Room* room = Rooms().CurrentRoom();
  if (!room || room->started || IsMasterClient() || IsOnlineMatch()) return;
  Log("The room's master has not started the match: CreateRoom");
  _overdueRooms.push_back(room->name);
  if (_overdueRooms.size() > overdueRoomsKept) _overdueRooms.pop_front();
  // The bots' timer starts again each time that it fires, but this one has run once since the join.
  const float waited = _waitedElsewhere + _startTimer.GetMaxTime();
  // As the way back from the wait does, and then the search again, in a room of its own: another room that fits
  // would as likely be another of the same host's.
  const OnlineGameType kind = _roomType;
  LeaveGame(/*isSaveRoom=*/false);
  _isOpeningNext = true;
  _waitedElsewhere = waited;
  EnterLobby(kind);
}

void OnlineManager::SetBotTimer(float maxTime) {
  const float waited = maxTime == 0 ? _addBotTimer.GetMaxTime() : 0;
  _addBotTimer.Start(maxTime == 0 ? waited + extraWait : maxTime);
  _addBotTimer.SetCurrentTime(waited);
}

void OnlineManager::OnBotTimer() {
  const int rating = OwnRating(_roomType);
  if (rating < highRating || _addBotTimer.GetMaxTime() >= longestWait) return StartMatch();
  SetBotTimer(0);
  if (IsMasterClient()) Rooms().SetProperties(RatingWindow(rating, static_cast<int>(_addBotTimer.GetMaxTime())));
}

void OnlineManager::OnPlayerEntered(const net::Member&) {
  const auto present = std::ranges::count(Rooms().CurrentRoom()->members, true, &net::Member::active);
  Log(fmt::format("OnPlayerEnteredRoom. Players Count: {}", present));
  if (present == seatCount) StartMatch();
}

void OnlineManager::StartMatch() {
  const net::Room* room = Rooms().CurrentRoom();
  if (!IsMasterClient() || room->started || std::exchange(_isPhaseInFlight, true)) return;

  _players.clear();
  for (const net::Member& member : room->members) {
    if (!member.active) continue;
    _players.push_back(
        std::make_shared<NetPlayer>(NetPlayer::ForMember(_players.size(), member, Rooms().ServerTimestamp())));
  }
  const int people = static_cast<int>(_players.size());
  MM::AIManager().Clear();
  MM::AIManager().AddAI(seatCount - people, people,
                        IsRated(_roomType) ? RatingBroughtIn(_roomType) : NetPlayer::noRating);

  net::Properties values{{KeyOf(RoomProperties::ROOM_UPDATE_TYPE), std::string(NameOf(RoomUpdateType::LOAD_SCENE))},
                         {KeyOf(RoomProperties::VAWE), "0"},
                         {KeyOf(RoomProperties::LEAVERS), "[]"}};
  RoomRecords records;
  for (const auto& record : _players) {
    values.insert(RecordEntry(*record));
    values[KeyOf(GetPlayerDamagePropery(record->playerIndex))] = "0";
    records.push_back(*record);
  }
  Rooms().Start(values, MatchWriteRules(records));
}

void OnlineManager::OnLoadScene(const net::Properties& written) {
  Log("OnLoadScene");
  if (!IsOnlineMatch()) EnterMatch(GetPlayersCach(written), /*isRunning=*/false);
}

void OnlineManager::EnterMatch(RoomRecords records, bool isRunning) {
  StopPlaying();
  if (std::ranges::count(records, _userId, &NetPlayer::playerID) == 0) {
    // The join has crossed the start, which is nobody's fault.
    Rooms().LeaveRoom();
    ForgetStoredRoom(_roomType);
    return IsOnlineMatch() ? ReturnToMenu() : JoinRandomRoom();
  }
  _roomRecords = std::move(records);
  _players.clear();
  for (const NetPlayer& record : _roomRecords) _players.push_back(std::make_shared<NetPlayer>(Unpacked(record)));
  _selected = MyIndex();
  _isLeaver = isRunning;

  IStateManager& states = MM::StateManager();
  const bool isOnTheWay = IsOnlineMatch() && states.Scene() == Scene::SCENE_LOADING;
  if (!isOnTheWay) states.ChangeApplicationState(ApplicationState::STATE_ONLINE_GAME);
}

}  // namespace game
