// The online match service; docs/online.md tells how a match runs. Its work is split over online_manager.cpp (the
// frame and the reads) and online_manager_*.cpp: connection, matchmaking, protocol (writes, and the gate for what
// arrives), actions (what seats do), master (when a phase ends) and phases (what every client does then).
#pragma once

#include <deque>
#include <map>

#include "game/core/game_timer.h"
#include "game/online/i_online_manager.h"
#include "game/online/room_state.h"
#include "net/rooms_client.h"

namespace game {

class GamePage;

class OnlineManager final : public IOnlineManager, private net::RoomsListener {
 public:
  void Init() override;
  void Update() override;

  bool isWasInited() const override { return _isWasInited; }
  bool IsConnected() const override;
  bool IsMasterClient() const override;
  OnlineGameType CurrentRoomType() const override { return _roomType; }
  void SetCurrentRoomType(OnlineGameType type) override { _roomType = type; }
  bool IsLeaver() const override { return _isLeaver; }
  void SetIsLeaver(bool value) override { _isLeaver = value; }

  SeatRecords& PlayersData() override { return _players; }
  NetPlayer* CurrentBattleData() override;
  const net::Member* LocalPlayer() const override;
  int MyIndex() const override;
  int SelectedPlayerIndex() const override { return _selected; }
  void SetSelectedPlayerIndex(int seat) override { _selected = seat; }

  GameTimer* CheckTimer() override { return &_checkTimer; }
  GamePhase GetNetPhase() const override { return ReadPhase(Properties()); }
  int GetNetWave() const override { return ReadWave(Properties()); }

  void Connect(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure) override;
  void Disconnect() override;
  void OnDisconnected(net::DisconnectCause cause) override;
  void EnterLobby(OnlineGameType type) override;
  void LeaveGame(bool isSaveRoom) override;
  void LeaverReturn() override;
  void DecreaseLeaverRating(bool isByAverage, bool isShowInfoPopup) override;

  void UpdatePlayerData(RoomProperties action, int seat, const std::vector<int>& additionalData = {}) override;
  void SendSceneWasLoaded() override;
  void SendReadyToFight(int seat) override;
  void SendEndFight(int seat) override;
  void SendRoundEnd(int seat) override;
  void OnOtherFightEnd(int seat) override;
  int GetPlayerDamage(int seat) const override { return ReadDamage(Properties(), seat); }
  void UpdatePlayerDamage(int seat, int addedDamage) override;
  void SendEvent(RoomEventCode code, const std::vector<net::EventItem>& items,
                 const std::vector<int>& members) override;

 private:
  /// For the checks: the phase's time is up, for all seats at once.
  static constexpr int timeOut = -1;
  static constexpr int allSeats = -1;

  static net::RoomsClient& Rooms();
  /// The room's; none outside a room.
  static const net::Properties& Properties();
  static void Log(std::string_view line);
  /// For the handlers behind IsPlaying.
  static GamePage& Page();
  /// The own match scene is up, and follows the room.
  bool IsPlaying() const;

  // Connection.
  void OnConnected() override;
  /// Drops the connection, and tries to get it back until it is time to give up.
  void AwaitConnection();
  void Reconnect();
  void LoadAccount();
  void StopPlaying();
  void ReturnToMenu();

  // Matchmaking.
  void OnJoinedLobby() override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(const net::Error& error) override;
  void OnJoinRandomFailed(const net::Error& error) override;
  void OnCreateRoomFailed(const net::Error& error) override;
  void OnPlayerEntered(const net::Member& member) override;
  void JoinRandomRoom();
  void CreateRoom();
  /// 0 adds a few seconds to the last wait.
  void SetBotTimer(float maxTime);
  void OnBotTimer();
  /// From joining, or from a new master: how long the master may take to start the match, with a grace.
  void WaitForTheStart();
  /// The master has not started the match when it would have filled its room with bots: it never will.
  void OnStartOverdue();
  void StartMatch();
  void EnterMatch(RoomRecords records, bool isRunning);

  // Protocol.
  void UpdateRoomData(RoomUpdateType kind, net::Properties values, net::Properties expected = {});
  void UpdateLeavers();
  void OnPropertiesChanged(const net::Properties& written, int writer) override;
  void OnWriteRefused(const net::Properties& refused, const net::Error& error) override;
  void OnPlayerLeft(const net::Member& member) override;
  void OnEvent(const net::RoomEvent& event) override;
  void OnLoadScene(const net::Properties& written);
  void OnSeatWritten(RoomUpdateType kind, const net::Properties& written);
  /// Takes the write's record into `_roomRecords` if it is sound, and answers its seat.
  std::optional<int> AcceptRecord(const net::Properties& written);
  void OnPlayerReady(int seat);

  // Actions.
  void OnUpdatePlayerData(const net::Properties& written, int seat);
  void OnBuy(int seat);
  void OnSell(int seat, Sale sale);
  void OnReroll(int seat);
  void ConfirmReroll(int seat);
  void OnRerollConfirm(int seat);
  void OnBuyExp(int seat);
  void OnPlayerUpdateChars(int seat);
  void OnPlayerEndFight(int seat);
  void OnPlayerUpdateGold(int seat);
  void MergeHeroes(int seat);
  void SetPlayerData(int seat, const MergeOptions& options);

  // Master.
  void OnMasterSwitched(const net::Member& master) override;
  void StartCheckTimer(float seconds);
  void OnCheckTimer();
  void CheckIsAllLoadScene(bool isByTiming);
  void CheckIsAllReadyToFight(int index);
  void CheckIsAllEndFight(int index);
  void CheckIsAllEndBattle(int index);
  void EnterWaitShopIfAllEnded();
  void SettleUnreported(RoomRecords& records);
  bool IsDoneWithPhase(const NetPlayer& record) const;
  /// The master writes the next phase, if everybody is done or `isForced`.
  void AdvancePhase(bool isForced);
  void WritePhase(GamePhase phase, float seconds, RoomRecords& records, net::Properties values = {});
  void ResumeBots();

  // Phases.
  void OnChangePhase(const net::Properties& written);
  void BeginBattle(float seconds);
  void BeginShop(float seconds);
  void ShowRoomRecords(bool withEnemies);
  void ShowOwnOffer();
  /// Each ends the match for the own seat when it answers true.
  bool IsLose();
  bool IsWin();
  void EndMatch(RoundResult result);

  bool _isWasInited = false;
  OnlineGameType _roomType = OnlineGameType::NONE;
  std::string _userId;
  int _selected = -1;

  /// The records that the boards and screens show.
  SeatRecords _players;
  /// The last sound record that the room was sent for each seat, packed. A peer's nonsense never gets in.
  RoomRecords _roomRecords;

  bool _isLeaver = false;
  /// The own seat stands among the leavers: from a return until the next shop.
  bool _isExcused = false;
  /// The start or a phase has been sent, and has not come back yet.
  bool _isPhaseInFlight = false;
  /// The check timer has fired in this phase.
  bool _isCheckOverdue = false;
  /// How often the room has refused this phase's change because a seat's record had moved on.
  int _refusedPhases = 0;
  /// The rounds that the master has settled for silent seats in this round's end, by seat. A change that the room
  /// refuses is built again with them, so that no round is settled, nor its damage booked, twice.
  std::map<int, NetPlayer> _settled;
  /// The seats that have paid for a reroll in this round and wait for its offer, once for each reroll.
  std::vector<int> _openRerolls;
  bool _isLoadingAccount = false;

  GameTimer _checkTimer;
  GameTimer _addBotTimer;
  /// Runs while the game waits in a room whose master is another.
  GameTimer _startTimer;
  /// The rooms left because their master did not start, the latest last, which no later search joins.
  std::deque<std::string> _overdueRooms;
  /// The next search opens a room, which the players who come next find before those of a host that holds many.
  bool _isOpeningNext = false;
  /// What the search waited in rooms that it left for their master, which the wait shows on top of the bots' timer.
  float _waitedElsewhere = 0;
  GameTimer _reconnectTimer;
  /// Runs while a search or a match waits for the connection.
  GameTimer _giveUpTimer;
  std::function<void()> _onConnectToMasterAction;
  std::function<void(const std::string&)> _onConnectToMasterFailAction;
};

}  // namespace game
