// The online match service as the rest of the game sees it. Lives for the whole run; the records only as long as
// the room.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/config/enumerators.h"
#include "game/core/i_service.h"
#include "game/match/net_player.h"
#include "game/online/room_properties.h"
#include "net/disconnect_cause.h"
#include "net/room_types.h"

namespace game {

class GameTimer;

/// In seat order. Shared, because the bots hold theirs.
using SeatRecords = std::vector<std::shared_ptr<NetPlayer>>;

/// The cause that the game itself reports on coming back from an advert or the share sheet.
inline constexpr auto adWatchCause = static_cast<net::DisconnectCause>(14);

class IOnlineManager : public IService {
 public:
  /// The service has been connected once in this run.
  virtual bool isWasInited() const = 0;
  virtual bool IsConnected() const = 0;
  virtual bool IsMasterClient() const = 0;
  /// The kind of match being searched or played.
  virtual OnlineGameType CurrentRoomType() const = 0;
  virtual void SetCurrentRoomType(OnlineGameType type) = 0;
  /// The player has come back into a running match, which is not restored yet.
  virtual bool IsLeaver() const = 0;
  virtual void SetIsLeaver(bool value) = 0;

  /// Empty until a match starts or is rejoined.
  virtual SeatRecords& PlayersData() = 0;
  /// The own record, or null. Not for keeping.
  virtual NetPlayer* CurrentBattleData() = 0;
  /// Null outside a room.
  virtual const net::Member* LocalPlayer() const = 0;
  /// The own seat, or -1.
  virtual int MyIndex() const = 0;
  /// The seat whose board the camera shows, or -1.
  virtual int SelectedPlayerIndex() const = 0;
  virtual void SetSelectedPlayerIndex(int seat) = 0;
  int GetMaxPlayers() const { return seatCount; }

  /// The time that the master gives the players to load, or to finish a phase. May be null.
  virtual GameTimer* CheckTimer() = 0;
  virtual GamePhase GetNetPhase() const = 0;
  virtual int GetNetWave() const = 0;

  /// `onFailure` gets the cause's name.
  virtual void Connect(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure) = 0;
  virtual void Disconnect() = 0;
  virtual void OnDisconnected(net::DisconnectCause cause) = 0;
  /// Starts matchmaking.
  virtual void EnterLobby(OnlineGameType type) = 0;
  /// With `isSaveRoom` the room is remembered for a rejoin.
  virtual void LeaveGame(bool isSaveRoom) = 0;
  /// Restores the match after a rejoin.
  virtual void LeaverReturn() = 0;
  virtual void DecreaseLeaverRating(bool isByAverage, bool isShowInfoPopup) = 0;

  /// Sends a seat's record with the action that changed it. PLAYER_SELL adds the hero's id and star.
  virtual void UpdatePlayerData(RoomProperties action, int seat, const std::vector<int>& additionalData = {}) = 0;
  virtual void SendSceneWasLoaded() = 0;
  virtual void SendReadyToFight(int seat) = 0;
  virtual void SendEndFight(int seat) = 0;
  virtual void SendRoundEnd(int seat) = 0;
  /// This client has finished a battle that is not its own to report.
  virtual void OnOtherFightEnd(int seat) = 0;
  /// The damage that a seat has dealt in this match.
  virtual int GetPlayerDamage(int seat) const = 0;
  virtual void UpdatePlayerDamage(int seat, int addedDamage) = 0;
  /// To the given members, or else to all, the sender included. Never cached.
  virtual void SendEvent(RoomEventCode code, const std::vector<net::EventItem>& items,
                         const std::vector<int>& members = {}) = 0;
};

}  // namespace game
