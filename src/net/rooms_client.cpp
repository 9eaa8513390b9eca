/*
 * Keeps the client's copy of its room and its place in the lobby, and exchanges JSON operations
 * with the server over a `Connection`. Methods send a request and return at once; the server's
 * notices come back through `Notices`, which updates the state and then tells the listener.
 * Requests that do not fit the state are dropped silently. Leaving takes effect locally at once,
 * so notices about the old room are skipped until the server has confirmed it.
 */
#include "net/rooms_client.h"

#include "net/connection.h"

namespace net {
namespace {

using wire::Field;
using wire::Json;

// Used when no listener is set, so that `listener` is never null.
RoomsListener nobody;

// The reference points into `room.members` and does not survive an insertion or removal there.
Member& MemberOf(Room& room, int number) {
  const auto found = std::ranges::find(room.members, number, &Member::number);
  if (found == room.members.end()) throw wire::Malformed("unknown member");
  return *found;
}

}  // namespace

/// Applies the server's notices to the client, then tells the listener.
class RoomsClient::Notices {
 public:
  explicit Notices(RoomsClient& client) : client(client) {}

  void Opened() {
    // The flag is cleared as it is read, so one wish leads to one attempt. The rejoin goes out
    // before the listener hears of the connection, so a join that it asks for then is ignored in
    // favour of this one.
    if (std::exchange(client.rejoinWanted, false)) client.RejoinRoom(client.lastRoom);
    client.listener->OnConnected();
  }

  void Closed(DisconnectCause cause) {
    // `Disconnect` has done this already, and a new attempt may have begun since.
    if (cause != DisconnectCause::ByClient) client.ResetSession();
    client.listener->OnDisconnected(cause);
  }

  void Received(const std::string& op, const Json& notice) {
    if (op == "left") return Left(notice);
    if (op == "lobby") return EnteredLobby();
    // Skips what the server sent before it saw a leave. If the client leaves while a join is
    // unanswered, the count is 1, the late `joined` is ignored, and `left` brings the count back
    // to 0. That is why `left` is handled above this test.
    if (client.unconfirmedLeaves > 0) return;
    if (op == "joined") return Joined(notice);
    if (op == "createFailed") return JoinFailed(notice, &RoomsListener::OnCreateRoomFailed);
    if (op == "joinRandomFailed") return JoinFailed(notice, &RoomsListener::OnJoinRandomFailed);
    if (op == "rejoinFailed") return JoinFailed(notice, &RoomsListener::OnJoinRoomFailed);

    if (!client.room) throw wire::Malformed("not in a room");
    if (op == "entered") return Entered(*client.room, notice);
    if (op == "departed") return Departed(*client.room, notice);
    if (op == "written") return Written(*client.room, notice);
    if (op == "event") return client.listener->OnEvent(Field<RoomEvent>(notice, "event"));
    if (op != "refused") throw wire::Malformed("unknown notice");
    client.listener->OnWriteRefused(Field<Properties>(notice, "values"), Field<Error>(notice, "error"));
  }

 private:
  void EnteredLobby() {
    // The client may have left the lobby or entered a room since it asked.
    if (client.inLobby && !client.room) client.listener->OnJoinedLobby();
  }

  void Left(const Json& notice) {
    --client.unconfirmedLeaves;
    // A join that was given up before it succeeded ends here without `OnLeftRoom`.
    if (Field<bool>(notice, "wasInRoom")) client.listener->OnLeftRoom();
  }

  void Joined(const Json& notice) {
    client.room = Field<Room>(notice, "room");
    // Looking the member up, rather than taking the number as it comes, rejects a notice whose own
    // member is not in the list.
    client.ownNumber = MemberOf(*client.room, Field<int>(notice, "number")).number;
    client.lastRoom = client.room->name;
    client.joining = client.inLobby = false;
    client.listener->OnJoinedRoom();
  }

  void JoinFailed(const Json& notice, void (RoomsListener::*tell)(const Error&)) {
    // Cleared before the listener is told, so that it can try another join from inside the call.
    client.joining = false;
    (client.listener->*tell)(Field<Error>(notice, "error"));
  }

  void Entered(Room& room, const Json& notice) {
    const auto member = Field<Member>(notice, "member");
    // A returning member keeps its number, so its old entry is removed first. The new one goes in
    // by number: 2 lands between 1 and 3.
    std::erase_if(room.members, [&](const Member& other) { return other.number == member.number; });
    room.members.insert(std::ranges::upper_bound(room.members, member.number, {}, &Member::number), member);
    client.listener->OnPlayerEntered(member);
  }

  // May come twice for one member. The first time it drops out, is marked inactive and the
  // listener is told; when its place is given up later, it is removed without a second
  // `OnPlayerLeft`.
  void Departed(Room& room, const Json& notice) {
    Member& listed = MemberOf(room, Field<int>(notice, "number"));
    const bool wasActive = std::exchange(listed.active, false);
    // Copies, as the listener may leave the room.
    const Member member = listed;
    const Member master = MemberOf(room, Field<int>(notice, "master"));
    // `exchange` returns the former master, so `switched` is true only when the number really
    // changes.
    const bool switched = std::exchange(room.master, master.number) != master.number;
    if (!Field<bool>(notice, "mayReturn")) {
      std::erase_if(room.members, [&](const Member& other) { return other.number == member.number; });
    }
    if (wasActive) client.listener->OnPlayerLeft(member);
    // The first call may have left the room, after which news of its master would be out of place.
    if (switched && client.room) client.listener->OnMasterSwitched(master);
  }

  void Written(Room& room, const Json& notice) {
    const auto values = Field<Properties>(notice, "values");
    // Merges: keys that the notice does not name keep their values.
    for (const auto& [key, value] : values) room.properties[key] = value;
    room.started = Field<bool>(notice, "started");
    client.listener->OnPropertiesChanged(values, Field<int>(notice, "writer"));
  }

  RoomsClient& client;
};

RoomsClient::RoomsClient(Connection& connection)
    : connection(connection), notices(std::make_unique<Notices>(*this)), listener(&nobody) {
  // The handlers hold a plain pointer to `notices`, which this client owns.
  connection.onOpened = std::bind_front(&Notices::Opened, notices.get());
  connection.onClosed = std::bind_front(&Notices::Closed, notices.get());
  connection.onMessage = std::bind_front(&Notices::Received, notices.get());
}

RoomsClient::~RoomsClient() = default;

void RoomsClient::SetListener(RoomsListener* newListener) { listener = newListener ? newListener : &nobody; }

void RoomsClient::Connect() { connection.Open(); }

// When not connected, the rejoin waits for `Opened`.
void RoomsClient::ReconnectAndRejoin() {
  if (IsConnected()) return RejoinRoom(lastRoom);
  rejoinWanted = true;
  Connect();
}

void RoomsClient::Disconnect() {
  connection.Close();
  ResetSession();
}

// `lastRoom` is kept on purpose, as `ReconnectAndRejoin` needs it after a lost connection.
void RoomsClient::ResetSession() {
  room.reset();
  unconfirmedLeaves = 0;
  inLobby = joining = rejoinWanted = false;
}

bool RoomsClient::IsConnected() const { return connection.IsOpen(); }

std::int32_t RoomsClient::ServerTimestamp() const { return connection.ServerTimestamp(); }

void RoomsClient::JoinLobby(const std::string& lobby) {
  if (!IsConnected() || room) return;
  inLobby = true;
  connection.Send({{"op", "lobby"}, {"lobby", lobby}});
}

// A join still unanswered is given up too, which also forgets `lastRoom`.
void RoomsClient::LeaveLobby() {
  inLobby = false;
  if (joining) LeaveRoom();
}

// Sent along with the next create, join or rejoin; a room already joined does not learn of it.
void RoomsClient::SetOwnProperties(MemberProperties properties) { ownProperties = std::move(properties); }

// Lets one join run at a time. `joining` stays set until the answer, a leave or the end of the
// session.
bool RoomsClient::BeginJoin() {
  if (!IsConnected() || room || joining) return false;
  joining = true;
  return true;
}

void RoomsClient::CreateRoom(const std::string& lobby, const RoomOptions& options) {
  if (!BeginJoin()) return;
  connection.Send({{"op", "create"}, {"lobby", lobby}, {"options", options}, {"own", ownProperties}});
}

void RoomsClient::JoinRandomRoom(const std::string& lobby, const std::string& filter,
                                 const std::vector<std::string>& avoid) {
  if (!BeginJoin()) return;
  wire::Json join{{"op", "joinRandom"}, {"lobby", lobby}, {"filter", filter}, {"own", ownProperties}};
  if (!avoid.empty()) join["avoid"] = avoid;
  connection.Send(join);
}

void RoomsClient::RejoinRoom(const std::string& name) {
  if (!BeginJoin()) return;
  connection.Send({{"op", "rejoin"}, {"room", name}, {"own", ownProperties}});
}

// Counts a leave only if one is sent, since the server's `left` is what lowers the count. The room
// is dropped without waiting for it, so a new join may follow directly.
void RoomsClient::LeaveRoom() {
  if (room || joining) {
    ++unconfirmedLeaves;
    connection.Send({{"op", "leave"}});
  }
  room.reset();
  lastRoom.clear();
  joining = rejoinWanted = false;
}

// Null outside a room. The pointer is good only until the member list next changes.
const Member* RoomsClient::OwnMember() const {
  if (!room) return nullptr;
  const auto found = std::ranges::find(room->members, ownNumber, &Member::number);
  return found == room->members.end() ? nullptr : &*found;
}

bool RoomsClient::IsMaster() const { return room && room->master == ownNumber; }

// Leaves the local copy alone: the values appear in it with the `written` notice, while a
// `refused` one only reaches the listener.
void RoomsClient::SetProperties(const Properties& values, const Properties& expected) {
  if (room) connection.Send({{"op", "write"}, {"values", values}, {"expected", expected}});
}

void RoomsClient::Start(const Properties& values, const WriteRules& rules) {
  if (room) connection.Send({{"op", "start"}, {"values", values}, {"rules", rules}});
}

void RoomsClient::SetEmptyRoomTtl(int milliseconds) {
  if (room) connection.Send({{"op", "shortenTtl"}, {"ms", milliseconds}});
}

void RoomsClient::RaiseEvent(std::uint8_t code, const std::vector<EventItem>& items,
                             const std::vector<int>& receivers) {
  if (room) connection.Send({{"op", "raise"}, {"event", RoomEvent{code, items}}, {"receivers", receivers}});
}

}  // namespace net
