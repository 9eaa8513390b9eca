// STAND-IN: an online service that is never connected. It only holds the seats' records.
#pragma once

#include "game/online/i_online_manager.h"

namespace game {

class OnlineManager final : public IOnlineManager {
 public:
  bool isWasInited() const override { return false; }
  bool IsConnected() const override { return false; }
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

  void Connect(std::function<void()> onSuccess, std::function<void(const std::string&)>) override { onSuccess(); }
  void Disconnect() override {}
  void OnDisconnected(net::DisconnectCause) override {}
  void EnterLobby(OnlineGameType) override {}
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
  OnlineGameType _roomType = OnlineGameType::NONE;
  SeatRecords _players;
  int _selected = -1;
};

}  // namespace game
