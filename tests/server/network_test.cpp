/*
 * Drives the server over real sockets, first inside the test and then as a process of its own.
 * Well-behaved players and raw sockets that stall, babble or never read share one server, and the
 * players' view shows whether it held. Time limits are reached by advancing the fixture's clock,
 * while Until waits for what the network still has to bring. The tests at the end stop or kill the
 * process and start another on the same data folder.
 */
#include <cstring>
#include <fstream>
#include <random>

#include "net/network_link.h"
#include "net/wire_constants.h"
#include "server/raw_socket.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using Api = net::BackendClient;

using Network = ServerTest;
INSTANTIATE_TEST_SUITE_P(On, Network, Values(Way::Plain, Way::Tls), PrintToStringParamName());

TEST_P(Network, AClientGetsOverARestartOfTheServer) {
  Player& ann = Online("Ann");
  Create(ann);
  server.reset();
  Until([&] { return !ann.rooms.IsConnected(); });
  // With no server to answer, the request has to fail instead of waiting for one.
  EXPECT_THAT(Ask<int>(ann.backend, &Api::AddCrowns, 1), FailsWith(ErrorCode::Unreachable));

  StartServer();
  // The room went with the old server, so the client gets its connection back but not its seat.
  ann.rooms.ReconnectAndRejoin();
  Until([&] { return ann.told.size() == 2; });
  EXPECT_THAT(ann.told, ElementsAre("ConnectionLost", "rejoin failed"));

  StartServer();
  // The account is in the data folder and outlives the restart, so the client can log in anew
  // unasked.
  EXPECT_EQ(InfoOf(ann).displayName, "Ann") << "neither the idle connection nor the ticket is good any more";

  // An empty folder knows no accounts. The client's stored id is refused, and it has to drop its
  // login instead of trying again for ever.
  options.dataFolder /= "wiped";
  StartServer();
  EXPECT_THAT(Ask<int>(ann.backend, &Api::AddCrowns, 1), FailsWith(ErrorCode::UnknownCustomId));
  EXPECT_FALSE(ann.backend.IsLoggedIn());
}

TEST_P(Network, AClientThatNeverFinishesIsHungUpOn) {
  RawSocket mute(url);
  RawSocket dawdler(url);
  // Starts something that it never completes: without TLS, one byte of a body that was announced
  // as nine.
  dawdler.Write(GetParam() == Way::Tls ? "\x16\x03\x01"
                                       : "POST /api/v1/register HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
  // Another client is served in full while both sockets hang, and the dawdler has not yet used up
  // its time.
  InfoOf(Registered());
  EXPECT_FALSE(dawdler.WasHungUpOn());
  clock.Advance(40s);
  Until([&] { return mute.WasHungUpOn() && dawdler.WasHungUpOn(); });
}

using PlainNetwork = ServerTest;
INSTANTIATE_TEST_SUITE_P(On, PlainNetwork, Values(Way::Plain), PrintToStringParamName());

TEST_P(PlainNetwork, RandomBytesHarmNobody) {
  Player& ann = Online();
  Create(ann);
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    RawSocket babbler(url);
    // Half of the noise meets the HTTP parser and half, after the upgrade, the WebSocket one.
    if (round % 2 == 0) babbler.Upgrade();
    std::string noise(random() % 2000, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    babbler.Write(noise);
  }
  // Ann sat in her room throughout; even a lost connection would show up here.
  EXPECT_THAT(Told(ann), IsEmpty());
}

TEST_P(PlainNetwork, AnEndlessChunkHeaderIsHungUpOn) {
  RawSocket flooder(url);
  // The semicolon opens a chunk extension whose line never ends. No body ever arrives, so a limit
  // on the body alone would not stop it.
  flooder.Write("POST /api/v1/register HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;");
  flooder.Write(std::string(2 * net::wire::maxMessageBytes, 'x'));
  Until([&] { return flooder.WasHungUpOn(); });
}

TEST_P(PlainNetwork, AChannelThatTheServerClosesIsCutOnceALittleMoreHasCome) {
  // The close waits for the client's own; what comes meanwhile would be read, past every rate, until the patience
  // ran out, which on this clock never comes.
  RawSocket babbler(url);
  babbler.Upgrade();
  babbler.WriteMessage("[]");
  // Once the goodbye has been read the server is closing, so all the frames below come after that.
  EXPECT_THAT(babbler.ReadUpTo("goodbye"), HasSubstr("goodbye"));
  // A complete masked frame: two bytes of header, four of mask and 125 of payload, the most that
  // the short length field can tell. A zero mask leaves the payload as it is. A thousand of them
  // make 131,000 bytes.
  const std::string frame = std::string{'\x82', static_cast<char>(0x80 | 125), 0, 0, 0, 0} + std::string(125, 'x');
  for (int i = 0; i < 1000 && !babbler.WasHungUpOn(); ++i) babbler.Write(frame);
  Until([&] { return babbler.WasHungUpOn(); });
}

TEST_P(PlainNetwork, AClientThatNeverReadsIsSparedUntilASilenceLimitHasPassedThenDropped) {
  // Only what waits for the deaf one bounds what Ann may send it.
  server.reset();
  options.roomBudgets.sentMessages = options.roomBudgets.sentBytes = {};
  options.roomBudgets.perReceiver = RoomBudgets::Unbounded().perReceiver;
  StartServer();
  Player& ann = Online();
  Create(ann);
  RawSocket deaf(url);
  deaf.EnterRandomRoom();
  Until([&] { return ann.rooms.CurrentRoom()->members.size() == 2; });
  // Ann made the room and is its first member; the deaf one is the second, at index 1 here and
  // number 2 in the event's receivers.
  const auto deafActive = [&] { return ann.rooms.CurrentRoom()->members[1].active; };
  const auto raise = [&] {
    ann.rooms.RaiseEvent(0, {std::string(200'000, 'x')}, {2});
    return Told(ann);
  };

  // Its share full, Ann is refused while the deaf one may still read.
  constexpr int enoughToFillEveryBuffer = 200;
  // Bounds the loop at 200 events of 200,000 bytes, 40 MB, should no refusal come.
  for (int i = 0; i < enoughToFillEveryBuffer && ann.refusal.code != ErrorCode::OverBudget; ++i) raise();
  EXPECT_EQ(ann.refusal.code, ErrorCode::OverBudget);
  EXPECT_TRUE(deafActive());

  // It keeps speaking, so it is not silent, but takes nothing.
  for (int second = 0; second < 10 && deafActive(); ++second) {
    clock.Advance(1s);
    // Without a ping for each second it could be dropped for its silence, and the log would give
    // another reason than the one checked below.
    deaf.WriteMessage(R"({"op":"ping"})");
    Told(ann);
  }
  Until([&] { return !deafActive(); });
  // The server's threads write to the log too, so it is read under its lock.
  const std::lock_guard lock(logMutex);
  EXPECT_THAT(logged, HasSubstr("dropped a client that does not read"));
}

using TlsNetwork = ServerTest;
INSTANTIATE_TEST_SUITE_P(On, TlsNetwork, Values(Way::Tls), PrintToStringParamName());

TEST_P(TlsNetwork, AWrongCertificateIsRefused) {
  // The insecure flag is set on purpose: it lets plain HTTP go to other hosts, but must not waive
  // the certificate check. Requests, the world clock and the room connection are each tried, as
  // each has to refuse.
  const auto expectRefusal = [&](const std::filesystem::path& trusted) {
    Player& ann = Stranger(net::OpenNetworkLink({.url = url, .caFile = trusted, .insecure = true}));
    const auto login = Ask<net::Login>(ann.backend, &Api::Register);
    // Stops here if the login succeeded, as there would be no error to look into on the next line.
    ASSERT_THAT(login, FailsWith(ErrorCode::Unreachable));
    EXPECT_THAT(login.error->message, HasSubstr("certificate"));
    EXPECT_THAT(Ask<std::string>(ann.client.WorldClock(), &net::DateClient::Fetch), FailsWith(ErrorCode::Unreachable));
    ann.rooms.Connect();
    Until([&] { return !ann.told.empty(); });
    EXPECT_THAT(ann.told, ElementsAre("CannotConnect"));
  };
  expectRefusal("");
  const auto forAnotherHost = MakeCertificate(folder.Path(), "DNS:example.org");
  expectRefusal(forAnotherHost.file);

  // Now the server shows the very certificate that the client trusts, so only the host name in it
  // is left to refuse.
  options.certificateFile = forAnotherHost.file;
  options.keyFile = forAnotherHost.key;
  StartServer();
  expectRefusal(forAnotherHost.file);
}

TEST(NetworkLink, TakesOnlyAddressesThatAreSafeOrAllowed) {
  for (const char* url : {"http://localhost:1/", "http://127.0.0.2", "http://[::1]:1", "https://example.org"}) {
    EXPECT_NO_THROW(net::OpenNetworkLink({url})) << url;
  }
  // In turn: plain HTTP to another host, a name that merely begins like a loopback address, a
  // loopback name that is only the user part before the @, no scheme, no host, a port above 65535,
  // and a path.
  for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                          "localhost:1", "https://", "https://host:70000", "https://host/path"}) {
    EXPECT_THROW(net::OpenNetworkLink({url}), std::runtime_error) << url;
  }
  EXPECT_NO_THROW(net::OpenNetworkLink({.url = "http://example.org", .insecure = true}));
  // A missing CA file is reported on opening, not at the first request.
  EXPECT_THROW(net::OpenNetworkLink({.url = "https://example.org", .caFile = "missing.pem"}), std::runtime_error);
}

class Program : public ServerTest {
 protected:
  // Port 0 lets the system choose a free one, so a client has to ask the process for its Url.
  Texts Arguments(const std::filesystem::path& data, const std::string& listen = "127.0.0.1:0") {
    return {"--data", data, "--listen", listen};
  }

  Player& PlayerOn(const tools::ServerProcess& process) { return Stranger(net::OpenNetworkLink({process.Url()})); }
};
INSTANTIATE_TEST_SUITE_P(On, Program, Values(Way::EmbeddedOnThreads), [](auto) { return "ItsOwn"; });

TEST_P(Program, StopsCleanlyAndSaysWhyItCannotStart) {
  const auto expectComplaint = [](const Texts& arguments, const char* words) {
    tools::ServerProcess process(arguments);
    // Has to come before Wait: a server that did start would not exit by itself, and the test
    // would hang.
    ASSERT_THAT(process.FirstLine(), HasSubstr(words));
    EXPECT_EQ(process.Wait(), 1);
  };
  const auto database = folder.Path() / "varnholm.db";
  tools::ServerProcess running(Arguments(folder.Path()));
  Player& ann = PlayerOn(running);
  Ask<net::Login>(ann.backend, &Api::Register);
  Connect(ann);
  // Cutting off the scheme leaves host and port, so the second server asks for an address and a
  // folder that the first one holds.
  expectComplaint(Arguments(folder.Path(), running.Url().substr(std::strlen("http://"))), "in use");
  // The database is a file, so no folder can be made below it.
  expectComplaint(Arguments(database / "below"), "cannot use");
  expectComplaint({"--data", folder.Path(), "--cert", database, "--key", database}, "certificate");
  // Ann is still connected, and that must not keep the server from ending with 0.
  EXPECT_EQ(running.Stop(SIGTERM), 0);

  constexpr int lowByteOfSchemaVersion = 63;
  // Opened for reading and writing, the file is not truncated, and the stream closes at the end of
  // this statement, before the next server looks at the file.
  std::fstream(database, std::ios::in | std::ios::out).seekp(lowByteOfSchemaVersion).put(99);
  expectComplaint(Arguments(folder.Path()), "newer version");
}

// Two things must hold after the kill: each purchase that a client was told of is in the
// inventory, and balance and goods together are worth the funds, so none was paid for without
// being delivered or the other way round.
TEST_P(Program, KeepsEveryAcknowledgedPurchaseThroughAKill) {
  constexpr int funds = 10'000;
  struct Buyer {
    std::string customId;
    std::set<std::string> acknowledged;
  };
  // buyers[i] belongs to players[i], so the players are made in the same order and none before
  // them.
  std::array<Buyer, 6> buyers;
  std::map<std::string, int> prices;
  std::size_t bought = 0;
  {
    tools::ServerProcess process(Arguments(folder.Path()));
    for (Buyer& buyer : buyers) {
      Player& player = PlayerOn(process);
      buyer.customId = Ask<net::Login>(player.backend, &Api::Register).value.customId;
      Ask<int>(player.backend, &Api::AddCrowns, funds);
    }
    for (const auto& item : Ask<std::vector<net::CatalogItem>>(players[0].backend, &Api::GetCatalog).value) {
      prices[item.itemId] = item.prices.at("CN");
    }
    // Starter items are owned already and cannot be bought.
    for (const auto& starter : InfoOf(players[0]).inventory) prices.erase(starter.itemId);

    std::size_t answered = 0;
    const auto buy = [&](std::size_t i, const std::string& item) {
      // The answer comes after buy has returned, so i and item are copied; the counters and buyers
      // are referred to and have to outlive it.
      players[i].backend.Purchase(item, prices[item], [&, i, item](const net::Result<int>& result) {
        ++answered;
        // Adds 1 only for an item not yet in the set, so a purchase acknowledged twice counts
        // once.
        if (result) bought += buyers[i].acknowledged.insert(item).second;
      });
    };
    // Held back from the first round, so that each buyer still has something to ask of the stopped
    // server.
    const std::string last = prices.rbegin()->first;
    for (std::size_t i = 0; i < buyers.size(); ++i) {
      for (const auto& [item, price] : prices) {
        if (item != last) buy(i, item);
      }
    }
    Until([&] { return bought >= 40; });
    // Stopped wherever it is, the server is asked for more that it can never answer, and then it dies.
    kill(process.Id(), SIGSTOP);
    // The signal takes effect some time after kill returns; only once the stop is reported can no
    // further request be answered.
    int state = 0;
    ASSERT_EQ(waitpid(process.Id(), &state, WUNTRACED), process.Id());
    for (std::size_t i = 0; i < buyers.size(); ++i) buy(i, last);
    process.Stop(SIGKILL);
    // Each request gets one answer, a failure if the server died first. With six buyers the last
    // six must have failed, so at most answered - 6 were bought.
    Until([&] { return answered == buyers.size() * prices.size(); });
    EXPECT_LE(bought, answered - buyers.size()) << "the client told of purchases that nobody made";
  }

  tools::ServerProcess process(Arguments(folder.Path()));
  Player& auditor = PlayerOn(process);
  for (Buyer& buyer : buyers) {
    Ask<net::Login>(auditor.backend, &Api::LoginWithCustomId, buyer.customId);
    const auto info = InfoOf(auditor);
    int worth = info.balances.at("CN");
    for (const auto& item : info.inventory) {
      // A starter item is no longer in the map, so the lookup gives 0 and it adds nothing.
      worth += prices[item.itemId];
      buyer.acknowledged.erase(item.itemId);
    }
    EXPECT_EQ(worth, funds);
    // Each item found was struck off above, so whatever is left was acknowledged and then lost.
    EXPECT_THAT(buyer.acknowledged, IsEmpty());
  }
}

}  // namespace
}  // namespace server::test
