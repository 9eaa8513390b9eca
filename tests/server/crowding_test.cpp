// Hosts that hold connections and half-sent requests, or speak while the server is busy. 127.0.0.2 and up attack;
// the honest player, on 127.0.0.1, must notice nothing.
#include <fmt/format.h>

#include "net/wire.h"
#include "server/accounts/tickets.h"
#include "server/raw_socket.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using Api = net::BackendClient;
using Sockets = std::deque<RawSocket>;

std::string Attacker(int host) { return fmt::format("127.0.0.{}", 2 + host); }

long Open(const Sockets& sockets) {
  return std::ranges::count_if(sockets, [](const RawSocket& socket) { return !socket.WasHungUpOn(); });
}

class Crowding : public ServerTest {
 protected:
  /// Lines that name the address, which the budgets log once a minute.
  long LinesAbout(const std::string& address) {
    const std::lock_guard lock(logMutex);
    long lines = 0;
    for (std::size_t at = 0; (at = logged.find("to " + address + '\n', at)) != std::string::npos; ++at) ++lines;
    return lines;
  }

  /// What an honest player does: logs in by e-mail, creates a room and hears back in it.
  void PlayHonestly() {
    Player& ann = Registered();
    const std::string email = fmt::format("ann{}@example.org", players.size());
    ASSERT_TRUE(Ask(ann.backend, &Api::LinkEmail, email, std::string("secret")));
    Player& again = Stranger();
    EXPECT_TRUE(Ask<net::Login>(again.backend, &Api::LoginWithEmail, email, std::string("secret")));
    Connect(ann);
    Create(ann);
    EXPECT_THAT(Told(ann), IsEmpty());
  }
};
INSTANTIATE_TEST_SUITE_P(On, Crowding, Values(Way::Plain), PrintToStringParamName());

TEST_P(Crowding, IdleConnectionsFromManyHostsLeaveRoomForAnHonestOne) {
  constexpr std::size_t perAddress = 10;
  constexpr std::size_t total = 100;
  options.budgets.connections = {.perAddress = perAddress, .total = total};
  StartServer();
  constexpr int hosts = 20;
  std::vector<Sockets> idle(hosts);
  for (int host = 0; host < hosts; ++host) {
    for (std::size_t i = 0; i < perAddress + 5; ++i) idle[host].emplace_back(url, Attacker(host).c_str());
  }
  PlayHonestly();
  long open = 0;
  for (int host = 0; host < hosts; ++host) {
    EXPECT_LE(Open(idle[host]), perAddress);
    open += Open(idle[host]);
    EXPECT_EQ(LinesAbout(Attacker(host)), 1) << "logged once a minute";
  }
  EXPECT_LE(open + 3, total) << "the honest player's three connections pushed out the newest of the others";
  EXPECT_GE(open, total - 6);
}

TEST_P(Crowding, HalfSentBodiesAreBoundedByAddressAndInAll) {
  constexpr std::size_t announced = 200'000;
  // The bodies stay within their time, however slowly this runs: what cuts them here is the budget alone.
  options.budgets.pendingBytes = {.perAddress = 5 * announced, .total = 15 * announced};
  StartServer();
  const std::string headers = fmt::format("POST /api/v1/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n", announced);
  const auto park = [&](Sockets& sockets, const std::string& from) {
    sockets.emplace_back(url, from.c_str()).Write(headers + std::string(announced * 3 / 4, 'x'));
  };
  Sockets parked;
  for (int i = 0; i < 5; ++i) park(parked, Attacker(0));
  RawSocket sixth(url, Attacker(0).c_str());
  sixth.Write(headers);
  EXPECT_THAT(sixth.ReadUpTo("}}"), AllOf(HasSubstr("429"), HasSubstr("from your address")));

  constexpr int hosts = 8;
  for (int host = 1; host < hosts; ++host) {
    for (int i = 0; i < 6; ++i) park(parked, Attacker(host));
  }
  PlayHonestly();
  EXPECT_LE(Open(parked), 15) << "the newest of the hosts that held most were cut";
  EXPECT_EQ(LinesAbout(Attacker(0)), 1);
}

TEST_P(Crowding, RequestsThatWaitForTheDiskHoldTheirBytesUntilAnswered) {
  constexpr std::size_t padding = 100'000;
  options.budgets.pendingBytes = {.perAddress = 5 * padding / 2};
  const auto gate = std::make_shared<WorkGate>();
  options.watchDisk = WorkGate::Watching(gate);
  StartServer();
  const std::string body = R"({"padding":")" + std::string(padding, 'x') + R"("})";
  const std::string request =
      fmt::format("POST /api/v1/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
  // The disk is held at its next request, so that what comes waits for it.
  const WorkGate::Held held(*gate);
  Sockets waiting;
  for (int i = 0; i < 3; ++i) waiting.emplace_back(url, Attacker(0).c_str()).Write(request);
  RawSocket honest(url);
  honest.Write(request);
  Until([&] { return Open(waiting) == 2; });
  gate->Open();
  EXPECT_THAT(honest.ReadUpTo("}}"), AllOf(HasSubstr("200 OK"), HasSubstr("ticket")));
  for (RawSocket& socket : waiting) {
    if (socket.WasHungUpOn()) {
      EXPECT_THAT(socket.ReadUpTo("}}"), AllOf(HasSubstr("429"), HasSubstr("from your address")));
    } else {
      EXPECT_THAT(socket.ReadUpTo("}}"), HasSubstr("200 OK"));
    }
  }
}

TEST_P(Crowding, WhatTricklesInIsCutInRealTime) {
  options.budgets.headerTime = 1s;
  options.budgets.bodyTime = 1s;
  StartServer();
  Player& ann = Online();
  Create(ann);
  // Before the connections and the message, from which the server counts.
  const auto start = std::chrono::steady_clock::now();
  RawSocket headers(url, Attacker(0).c_str());
  headers.Write("POST /api/v1/register HTTP/1.1\r\n");
  RawSocket body(url, Attacker(1).c_str());
  body.Write("POST /api/v1/register HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
  RawSocket message(url, Attacker(2).c_str());
  message.Upgrade();
  message.BeginMessage(1000, "{");
  // A byte now and then, which would keep a connection that is judged by its silence.
  Until([&] {
    headers.Write("X: y\r\n");
    body.Write(" ");
    message.Write(" ");
    EXPECT_THAT(Told(ann), IsEmpty());
    std::this_thread::sleep_for(50ms);
    return headers.WasHungUpOn() && body.WasHungUpOn() && message.WasHungUpOn();
  });
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
}

TEST_P(Crowding, WhatWaitsForHostsThatDoNotReadIsBoundedByAddress) {
  // Below Ann's share of what may wait for either, which would refuse her first.
  options.budgets.unsentBytes = {.perAddress = 500'000};
  // Only what waits bounds what Ann may send here.
  options.roomBudgets.sentMessages = options.roomBudgets.sentBytes = {};
  options.roomBudgets.perReceiver = RoomBudgets::Unbounded().perReceiver;
  StartServer();
  Player& ann = Online();
  Create(ann);
  Sockets deaf;
  for (int i = 0; i < 2; ++i) deaf.emplace_back(url, Attacker(0).c_str()).EnterRandomRoom();
  Until([&] { return ann.rooms.CurrentRoom()->members.size() == 3; });
  const auto anyDeafActive = [&] {
    const auto& members = ann.rooms.CurrentRoom()->members;
    return std::ranges::any_of(members, [](const net::Member& member) { return member.number > 1 && member.active; });
  };
  constexpr int enoughToFillEveryBuffer = 200;
  for (int i = 0; i < enoughToFillEveryBuffer && anyDeafActive(); ++i) {
    ann.rooms.RaiseEvent(0, {std::string(200'000, 'x')}, {2, 3});
    Told(ann);
  }
  EXPECT_FALSE(anyDeafActive());
  EXPECT_EQ(LinesAbout(Attacker(0)), 1) << "dropped by the address's budget, before either held its own 4 MB";
}

/// A channel's end that says when bytes last came from its client.
struct ArrivingPeer final : Peer {
  void Send(const Message& message) override { sent.push_back(*message); }
  void Close() override {}
  std::optional<net::Millis> LastArrival() const override { return arrival; }

  net::Millis arrival{};
  Texts sent;
};

TEST(Silence, IsJudgedByWhenTheBytesCameNotByWhenTheyWereRead) {
  TestClock clock(true);
  Tickets tickets(clock);
  Hub hub(tickets, clock, 9s, LogNothing, RoomBudgets::Unbounded());
  const auto peer = std::make_shared<ArrivingPeer>();
  hub.Opened(peer, "127.0.0.2");
  hub.Received(*peer, net::wire::Print({{"op", "hello"},
                                        {"version", net::wire::protocolVersion},
                                        {"service", "rooms"},
                                        {"ticket", tickets.Issue({.id = "a", .name = "Ann"})}}));
  // The network thread was busy for twenty seconds; the client's pings wait to be read.
  clock.Advance(20s);
  peer->arrival = clock.Now();
  hub.Tick();
  EXPECT_THAT(peer->sent, Not(Contains(HasSubstr("goodbye"))));

  // A ping that is read now but came eight seconds ago counts from then.
  peer->arrival = clock.Now() - 8s;
  hub.Received(*peer, R"({"op":"ping"})", peer->arrival);
  EXPECT_THAT(peer->sent.back(), HasSubstr("pong"));
  clock.Advance(1s);
  hub.Tick();
  EXPECT_THAT(peer->sent.back(), HasSubstr("goodbye"));
}

}  // namespace
}  // namespace server::test
