// STAND-IN: an online service that keeps the connection up and holds the seats' records, but enters no room.
#pragma once

#include "game/core/mm.h"
#include "game/online/i_online_manager.h"
#include "net/client.h"

namespace game {

class OnlineManager final : public IOnlineManager {
 public:
  void Update() override {
    if (_staysConnected) MM::Net().Rooms().Connect();
  }

  bool isWasInited() const override { return _wasInited; }
  bool IsConnected() const override { return _wasInited && MM::Net().Rooms().IsConnected(); }
  bool IsMasterClient() const override { return false; }
  OnlineGameType CurrentRoomType() const override { return _roomType; }
  void SetCurrentRoomType(OnlineGameType type) override { _roomType = type; }
  bool IsLeaver() const override { return false; }
  void SetIsLeaver(bool) override {}

  SeatRecords& PlayersData() override { return _players; }
  NetPlayer* CurrentBattleData() override { return _players.empty() ? nullptr : _players.front().get(); }
  const net::Member* LocalPlayer() const override { return nullptr; }
  int MyIndex() const override { return _players.empty() ? -1 : 0; }
  int SelectedPlayerIndex() const override { return _selected; }
  void SetSelectedPlayerIndex(int seat) override { _selected = seat; }

  GameTimer* CheckTimer() override { return nullptr; }
  GamePhase GetNetPhase() const override { return GamePhase::NONE; }
  int GetNetWave() const override { return 0; }

  void Connect(std::function<void()> onSuccess, std::function<void(const std::string&)>) override {
    _wasInited = _staysConnected = true;
    onSuccess();
  }
  void Disconnect() override {
    _staysConnected = false;
    MM::Net().Rooms().Disconnect();
  }
  void OnDisconnected(net::DisconnectCause) override { _staysConnected = true; }
  void EnterLobby(OnlineGameType type) override { _roomType = type; }
  void LeaveGame(bool) override {}
  void LeaverReturn() override {}
  void DecreaseLeaverRating(bool, bool) override {}

  void UpdatePlayerData(RoomProperties, int, const std::vector<int>&) override {}
  void SendSceneWasLoaded() override {}
  void SendReadyToFight(int) override {}
  void SendEndFight(int) override {}
  void SendRoundEnd(int) override {}
  int GetPlayerDamage(int) const override { return 0; }
  void UpdatePlayerDamage(int, int) override {}
  void SendEvent(RoomEventCode, const std::vector<net::EventItem>&, const std::vector<int>&) override {}

 private:
  bool _wasInited = false;
  bool _staysConnected = false;
  OnlineGameType _roomType = OnlineGameType::NONE;
  SeatRecords _players;
  int _selected = -1;
};

}  // namespace game
