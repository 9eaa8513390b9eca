// What clients make the server send to others is paid for by the sender: 127.0.0.2 and up send, and the receiver on
// 127.0.0.1 must not be dropped for it.
#include <fmt/format.h>

#include "net/network_link.h"
#include "server/raw_socket.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;

class Fanout : public ServerTest {
 protected:
  /// A new account, in the rooms, connected from `source` as another host would be.
  Player& From(const std::string& source) {
    Player& player = Stranger(net::OpenNetworkLink({.url = url, .source = source}));
    player.login = Ask<net::Login>(player.backend, &net::BackendClient::Register).value;
    Connect(player);
    return player;
  }

  /// A room of nine: a master on 127.0.0.2, `victim` as its second member, then seven others from 127.0.0.3 up, who
  /// come first with the master.
  std::vector<Player*> AroundVictim(RawSocket& victim) {
    Player& master = From("127.0.0.2");
    Create(master, {.maxPlayers = 9, .playerTtlMs = 60'000, .emptyRoomTtlMs = 60'000});
    victim.EnterRandomRoom();
    Until([&] { return master.rooms.CurrentRoom()->members.size() == 2; });
    std::vector<Player*> senders{&master};
    for (int host = 3; host < 10; ++host) {
      senders.push_back(&From(fmt::format("127.0.0.{}", host)));
      EXPECT_TRUE(Join(*senders.back()));
    }
    return senders;
  }

  /// Raises events of 200 KB at `number` until the server refuses; how many it took. Each is followed by an echo to
  /// the sender, which comes back unless that is refused too.
  int FloodUntilRefused(Player& sender, int number) {
    constexpr int most = 100;
    int sent = 0;
    for (; sent < most && sender.refusal.code != ErrorCode::OverBudget; ++sent) {
      sender.rooms.RaiseEvent(0, {std::string(200'000, 'x')}, {number});
      const int echoes = sender.echoes;
      sender.rooms.RaiseEvent(echoCode, {}, {sender.rooms.OwnMember()->number});
      Until([&] { return sender.echoes > echoes || sender.refusal.code == ErrorCode::OverBudget; });
    }
    return sent;
  }
};
INSTANTIATE_TEST_SUITE_P(On, Fanout, Values(Way::Plain), PrintToStringParamName());

TEST_P(Fanout, AReceiverThatReadsLateIsNotDroppedForWhatEightOthersSendIt) {
  RawSocket victim(url);  // Reads nothing until the flood is over.
  const std::vector<Player*> senders = AroundVictim(victim);
  Player& master = *senders.front();
  for (Player* sender : senders) {
    EXPECT_LT(FloodUntilRefused(*sender, 2), 100);
    EXPECT_EQ(sender->refusal.code, ErrorCode::OverBudget);
  }
  EXPECT_TRUE(master.rooms.CurrentRoom()->members[1].active);
  EXPECT_FALSE(victim.WasHungUpOn());
}

// Each within its own allowances, eight senders together are refused once the receiver has been sent its own, and
// what waits for it is not what they would have piled up; its pong then goes ahead of what waits, while what they sent
// keeps its order.
TEST_P(Fanout, ACrowdIsRefusedBeyondWhatOneReceiverIsSentAndItsPongGoesFirst) {
  server.reset();
  options.roomBudgets.perReceiver.bytes = 256 * 1024;
  StartServer();
  RawSocket victim(url, "127.0.0.1", 16 * 1024);  // Reads nothing until the flood is over.
  const std::vector<Player*> senders = AroundVictim(victim);
  Player& master = *senders.front();
  int delivered = 0;
  for (Player* sender : senders) {
    delivered += FloodUntilRefused(*sender, 2) - 1;
    EXPECT_EQ(sender->refusal.code, ErrorCode::OverBudget);
  }
  // By their own allowances and backlog shares alone, together they could have sent twenty.
  EXPECT_LT(delivered, std::ssize(senders)) << "fewer than one each";

  // Once it may be sent more, a last event goes behind all that waits, and the receiver's ping after it.
  clock.Advance(4s);
  const int echoes = master.echoes;
  master.rooms.RaiseEvent(1, {std::string("last")}, {2});
  victim.WriteMessage(R"({"op":"ping"})");
  master.rooms.RaiseEvent(echoCode, {}, {master.rooms.OwnMember()->number});
  Until([&] { return master.echoes > echoes; });
  const std::string told = victim.ReadThrough(R"("last")");
  const std::size_t pong = told.find(R"("op":"pong")");
  ASSERT_NE(pong, told.npos);
  EXPECT_LT(pong, told.rfind(std::string(1000, 'x'))) << "ahead of some of the flood";
  const auto events = std::ranges::distance(std::views::split(told, std::string_view(R"("op":"event")"))) - 1;
  EXPECT_EQ(events, delivered + 1) << "all of the flood, and the last";
  EXPECT_FALSE(victim.WasHungUpOn());
}

TEST_P(Fanout, ASenderOverItsAllowanceIsRefusedWithNothingEchoedUntilItGrowsAgain) {
  constexpr std::size_t allowance = 100 * 1024;
  const struct {
    RoomBudgets::Rates bytes;
    const char* whose;
  } cases[] = {
      {{.perChannel = allowance}, "on your connection"},
      {{.perAddress = allowance}, "from your address"},
      {{.perAccount = allowance}, "for your account"},
  };
  for (const auto& [bytes, whose] : cases) {
    server.reset();
    options.roomBudgets.sentBytes = bytes;
    StartServer();
    Player& ann = From("127.0.0.2");
    Create(ann);
    // Told of each write alone, as the echo that would say so is refused too.
    const auto write = [&] {
      ann.told.clear();
      ann.rooms.SetProperties({{"seat1", std::string(30 * 1024, 's')}}, {});
      Until([&] { return !ann.told.empty(); });
      return ann.told.front().substr(0, 16);
    };
    for (int written = 0; written < 3; ++written) EXPECT_EQ(write(), "1 wrote seat1=ss") << whose;
    EXPECT_EQ(write(), "1 wrote seat1=ss") << whose << ": the write that takes the allowance below nothing";
    EXPECT_EQ(write(), "refused seat1=") << whose;
    EXPECT_EQ(ann.refusal.code, ErrorCode::OverBudget);
    EXPECT_THAT(ann.refusal.message, HasSubstr(whose));
    clock.Advance(1s);
    EXPECT_EQ(write(), "1 wrote seat1=ss") << whose;
  }
}

TEST_P(Fanout, AnAccountsOldestChatConnectionGivesWayBeyondItsBudget) {
  server.reset();
  options.roomBudgets.chatChannelsPerAccount = 2;
  StartServer();
  Player& ann = Registered();
  std::vector<Player*> devices{&ann};
  for (int i = 0; i < 2; ++i) {
    Player& again = Stranger();
    again.login = Ask<net::Login>(again.backend, &net::BackendClient::LoginWithCustomId, ann.login.customId).value;
    devices.push_back(&again);
  }
  for (Player* device : devices) {
    device->chat.Connect();
    Until([&] { return device->chat.IsConnected(); });
  }
  Until([&] { return !ann.chat.IsConnected(); });
  Player& bob = Registered();
  bob.chat.Connect();
  Until([&] { return bob.chat.IsConnected(); });
  bob.chat.SendPrivateMessage(ann.login.accountId, "hi");
  Until([&] { return !devices[1]->told.empty() && !devices[2]->told.empty() && !bob.told.empty(); });
  EXPECT_THAT(ann.told, IsEmpty());
}

TEST_P(Fanout, AReceiverToldByMoreSendersThanItKeepsSharesForGetsEveryMessage) {
  Player& ann = Registered();
  ann.chat.Connect();
  std::vector<Player*> senders;
  for (int i = 0; i < 20; ++i) {
    senders.push_back(&Registered());
    senders.back()->chat.Connect();
  }
  Until([&] {
    return ann.chat.IsConnected() &&
           std::ranges::all_of(senders, [](Player* sender) { return sender->chat.IsConnected(); });
  });
  // Each share comes to nothing as its bytes go out; the second round finds some kept, and the others gone.
  for (int round = 0; round < 2; ++round) {
    for (Player* sender : senders) sender->chat.SendPrivateMessage(ann.login.accountId, "hi");
  }
  Until([&] { return ann.told.size() == 2 * senders.size(); });
  for (Player* sender : senders) Until([&] { return sender->told.size() == 2; });
}

}  // namespace
}  // namespace server::test
