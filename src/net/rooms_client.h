// Matchmaking and the room that the player is in. The copy of the room changes only when the server's notice is
// delivered, the client's own writes included. Lives as long as its `Client`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/disconnect_cause.h"
#include "net/result.h"
#include "net/room_types.h"

namespace net {

class Connection;

/// Called from `Client::Poll`, after the room's copy has changed. A listener may call the client.
class RoomsListener {
 public:
  virtual ~RoomsListener() = default;

  virtual void OnConnected() {}
  /// Also ends a failed attempt, and follows `Disconnect`.
  virtual void OnDisconnected(DisconnectCause) {}
  virtual void OnJoinedLobby() {}
  /// After a create, a random join or a rejoin.
  virtual void OnJoinedRoom() {}
  virtual void OnCreateRoomFailed(const Error&) {}
  virtual void OnJoinRandomFailed(const Error&) {}
  /// A rejoin failed.
  virtual void OnJoinRoomFailed(const Error&) {}
  virtual void OnLeftRoom() {}
  /// Somebody else joined or came back.
  virtual void OnPlayerEntered(const Member&) {}
  /// Somebody else went; the member stays listed, inactive, if it may come back.
  virtual void OnPlayerLeft(const Member&) {}
  /// Follows the `OnPlayerLeft` of the old master, in which `IsMaster` is already up to date.
  virtual void OnMasterSwitched(const Member& /*master*/) {}
  /// Exactly the keys of one write.
  virtual void OnPropertiesChanged(const Properties& /*written*/, int /*writer*/) {}
  /// An own `SetProperties` or `Start` changed nothing: `NotAllowed`, `Outdated` or `LimitReached`.
  virtual void OnWriteRefused(const Properties& /*refused*/, const Error&) {}
  virtual void OnEvent(const RoomEvent&) {}
};

class RoomsClient {
 public:
  explicit RoomsClient(Connection& connection);
  ~RoomsClient();

  /// The listener stays the caller's, who sets null before it goes.
  void SetListener(RoomsListener* listener);

  /// Connects as the backend's account. Harmless while connected or connecting, so it is also the reconnect.
  void Connect();
  /// Connects if need be, then rejoins the room that the last connection ended in. Once connected it ends in
  /// `OnJoinedRoom` or `OnJoinRoomFailed`. Harmless to repeat.
  void ReconnectAndRejoin();
  /// Drops out of the room, keeping the place for a rejoin.
  void Disconnect();
  bool IsConnected() const;

  /// The server's milliseconds, without a round trip. Wraps: compare with `TimestampDifference`.
  std::int32_t ServerTimestamp() const;

  /// A lobby is only a name that rooms are filed under: entering one is a formality that needs a connection.
  void JoinLobby(const std::string& lobby);
  /// Also calls off a join that is under way.
  void LeaveLobby();
  bool InLobby() const { return inLobby; }

  /// Sent with every later create, join and rejoin.
  void SetOwnProperties(MemberProperties properties);

  // These three do nothing in a room, while a join is under way, or without a connection.
  void CreateRoom(const std::string& lobby, const RoomOptions& options);
  /// `filter` is empty or `term (AND term)*` of `Cn <= 5`, `Cn >= 5` and `Cn LIKE '%text%'`. No room named in `avoid`
  /// is joined.
  void JoinRandomRoom(const std::string& lobby, const std::string& filter, const std::vector<std::string>& avoid = {});
  void RejoinRoom(const std::string& name);

  /// Takes effect at once, and calls off a join that is under way. Before the start it frees the place; after it the
  /// member stays, inactive, for `RejoinRoom`. Connected or not, `ReconnectAndRejoin` forgets the room.
  void LeaveRoom();

  /// Null outside a room.
  const Room* CurrentRoom() const { return room ? &*room : nullptr; }
  const Member* OwnMember() const;
  bool IsMaster() const;

  // Outside a room the rest does nothing.

  /// One atomic write. It is refused unless the room still holds `expected`, where "" stands for a missing key.
  void SetProperties(const Properties& values, const Properties& expected = {});
  /// The master's, once: writes `values`, closes the room to newcomers and lets the others write by `rules`.
  void Start(const Properties& values, const WriteRules& rules);
  /// Any member may shorten it.
  void SetEmptyRoomTtl(int milliseconds);
  /// To the given members, or else to all active ones, the sender included.
  void RaiseEvent(std::uint8_t code, const std::vector<EventItem>& items, const std::vector<int>& receivers = {});

 private:
  class Notices;

  /// Whether a join may go out now; if so, it counts as under way.
  bool BeginJoin();
  void ResetSession();

  Connection& connection;
  std::unique_ptr<Notices> notices;
  RoomsListener* listener;
  MemberProperties ownProperties;
  std::optional<Room> room;
  std::string lastRoom;
  int ownNumber = 0;
  int unconfirmedLeaves = 0;  ///< Until the server has seen them, its notices are about what was left.
  bool inLobby = false;
  bool joining = false;
  bool rejoinWanted = false;
};

}  // namespace net
