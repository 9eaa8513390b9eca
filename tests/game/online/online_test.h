// One real game on its built-in server, with scripted peers on further clients of that server. Everything moves with
// the game's frames, so a race is provoked by slowing the game's link and acting while its messages are on their way.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "engine/data/document.h"
#include "game/match/i_game_manager.h"
#include "game/online/i_ai_manager.h"
#include "game/online/i_online_manager.h"
#include "game/online/match_kinds.h"
#include "game/online/room_state.h"
#include "game/services/i_backend_manager.h"
#include "net/client.h"
#include "net/faulty_link.h"
#include "server/embedded.h"
#include "support/game_test.h"

namespace game {

/// Another account, which does only what the test tells it to.
class Peer final : public Trackable, private net::RoomsListener {
 public:
  Peer(const std::filesystem::path& home, const std::string& name)
      : client(server::OpenEmbeddedLink(home, engine::DataFolder() / "cosmetics.xml", clock), clock) {
    Rooms().SetListener(this);
    client.Backend().Register({});
    client.Backend().SetDisplayName(name, [this](const auto&) { Rooms().Connect(); });
    World::Current().onInput.Subscribe(*this, [this] {
      clock.Advance(std::chrono::duration<double>(Time::frame));
      client.Poll();
    });
  }

  net::RoomsClient& Rooms() { return client.Rooms(); }
  const net::Room* Room() { return Rooms().CurrentRoom(); }
  const net::Properties& Properties() { return Room()->properties; }
  /// As the room holds it.
  NetPlayer Record(int seat) { return Unpacked(ReadRecord(Properties(), seat).value()); }

  void Write(RoomUpdateType kind, net::Properties values) {
    values["ROOM_UPDATE_TYPE"] = NameOf(kind);
    Rooms().SetProperties(values);
  }

  void Act(const std::string& action, NetPlayer record, const std::string& text = "") {
    Write(RoomUpdateType::PLAYER_UPDATE_DATA, {RecordEntry(record), {action, text}});
  }

  void SendReady(int seat) {
    NetPlayer record = Record(seat);
    record.isReady = true;
    Write(RoomUpdateType::PLAYER_READY, {RecordEntry(record)});
  }

  /// As the master: seats that many of the members, and bots.
  void StartMatch(int people) {
    RoomRecords records;
    net::Properties values{{"ROOM_UPDATE_TYPE", "LOAD_SCENE"}, {"VAWE", "0"}, {"LEAVERS", "[]"}};
    for (int seat = 0; seat < seatCount; ++seat) {
      records.push_back(seat < people ? NetPlayer::ForMember(seat, Room()->members[seat], 0)
                                      : NetPlayer::ForBot(seat, 0, 0));
      values.insert(RecordEntry(records.back()));
    }
    Rooms().Start(values, MatchWriteRules(records));
  }

  net::ManualClock clock;
  net::Client client;
  /// How many writes of each kind have arrived.
  std::map<std::string, int> seen;
  int refusals = 0;

 private:
  void OnPropertiesChanged(const net::Properties& written, int) override {
    ++seen[TextOf(written, RoomProperties::ROOM_UPDATE_TYPE)];
  }
  void OnWriteRefused(const net::Properties&, const net::Error&) override { ++refusals; }
};

class OnlineTest : public support::GameTest {
 protected:
  static constexpr auto ranked = OnlineGameType::SOLO_RANKED;
  static constexpr net::Millis slow{300};
  static inline const std::string shop = "Canvas/ShopPopup/";
  static inline const std::string notice = "Canvas/MenuInfoPopup/Panel_Back/Panel/";

  void SetUp() override { StartAsPlayer(); }

  static IOnlineManager& Online() { return MM::OnlineManager(); }
  static IGameManager& Match() { return MM::GameManager(); }
  static IBackendManager& Account() { return MM::BackendManager(); }
  static const net::Room* Room() { return MM::Net().Rooms().CurrentRoom(); }
  static NetPlayer& Seat(int seat) { return *Online().PlayersData().at(seat); }
  static NetPlayer& Own() { return *Online().CurrentBattleData(); }

  /// Throws when it does not come about.
  void Await(const std::function<bool()>& condition, float seconds = usualPatience) {
    if (!RunUntil(condition, seconds)) throw std::runtime_error("waited in vain");
  }

  void AwaitPhase(GamePhase phase, int wave) {
    Await([=] { return Match().GetCurrentPhase() == phase && Online().GetNetWave() == wave; }, 120);
  }

  Peer& AddPeer() {
    Peer& peer = peers.emplace_back(home.Path(), "Peer" + std::to_string(peers.size() + 1));
    Await([&] { return peer.Rooms().IsConnected(); });
    return peer;
  }

  void Search(OnlineGameType kind = ranked) {
    Online().EnterLobby(kind);
    Await([] { return Room() != nullptr; });
  }

  /// A new peer joins the room in which the game waits.
  Peer& AddGuest() {
    Peer& peer = AddPeer();
    peer.Rooms().SetOwnProperties({{ratingKey, 1600}});
    peer.Rooms().JoinRandomRoom(LobbyName(ranked), "");
    Await([&] { return peer.Room() != nullptr; });
    return peer;
  }

  /// A new peer opens a room.
  Peer& AddHost(OnlineGameType kind = ranked, const net::Properties& properties = RatingWindow(1500, 10)) {
    Peer& peer = AddPeer();
    peer.Rooms().CreateRoom(LobbyName(kind), {seatCount, 60'000, 60'000, properties});
    Await([&] { return peer.Room() != nullptr; });
    return peer;
  }

  /// The game is the master on seat 0, the peer has seat 1, and the first shop has just opened.
  Peer& PlayWithPeer() {
    Search();
    Peer& peer = AddGuest();
    Await([&] { return peer.Room()->started; });
    peer.SendReady(1);
    AwaitPhase(GamePhase::SHOP, 0);
    Step(0.1f);
    return peer;
  }

  void PlayWithBots(OnlineGameType kind = ranked) {
    Search(kind);
    AwaitPhase(GamePhase::SHOP, 0);
  }

  /// Drops the connection for a moment, and waits until the game has been let into its room again.
  void DropOut() {
    Link().SetState(net::FaultyLink::State::Cut);
    Await([] { return Room() == nullptr; });
    Link().SetState(net::FaultyLink::State::Working);
    Await([] { return Room() != nullptr; });
  }

  std::deque<Peer> peers;
};

}  // namespace game
