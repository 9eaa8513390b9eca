// Hosts that connect, send or shake hands faster than their rates; 127.0.0.2 and up attack, and the honest player on
// 127.0.0.1 must be served meanwhile. The server's clock stands still, so a rate grows again only when a test says.
#include <fmt/format.h>
#include <openssl/err.h>

#include <condition_variable>
#include <optional>
#include <ranges>

#include "client_hello.h"
#include "net/wire.h"
#include "server/raw_socket.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using Api = net::BackendClient;
using Sockets = std::deque<RawSocket>;

constexpr const char* attacker = "127.0.0.2";

long Count(const std::string& text, const std::string& part) {
  long count = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
  return count;
}

class Rates : public ServerTest {
 protected:
  bool Logged(const std::string& part) {
    const std::lock_guard lock(logMutex);
    return logged.find(part) != std::string::npos;
  }

  /// Lets the server's clock run until `count` of `part` have come on `socket`.
  void AwaitWhileTimePasses(RawSocket& socket, std::string& come, const std::string& part, long count) {
    Until([&] {
      clock.Advance(100ms);
      come += socket.ReadAvailable();
      return Count(come, part) >= count;
    });
  }

  /// What an honest player does: registers, creates a room and pings in it.
  void PlayHonestly() {
    Player& ann = Online();
    Create(ann);
    EXPECT_THAT(Told(ann), IsEmpty());
  }
};
INSTANTIATE_TEST_SUITE_P(On, Rates, Values(Way::Plain), PrintToStringParamName());

TEST_P(Rates, ConnectionsBeyondAnAddressRateAreClosedAtOnce) {
  constexpr std::size_t perSecond = 5;
  constexpr std::size_t burst = perSecond * TransportBudgets::connectionBurstSeconds;
  options.budgets.newConnections = {.perAddress = perSecond};
  StartServer();
  Sockets flood;
  const auto hungUp = [&] {
    return std::ranges::count_if(flood, [](const RawSocket& socket) { return socket.WasHungUpOn(); });
  };
  for (std::size_t i = 0; i < burst + 10; ++i) flood.emplace_back(url, attacker);
  Until([&] { return hungUp() == 10; });
  PlayHonestly();
  EXPECT_TRUE(Logged(fmt::format("refused new connections to {}", attacker)));

  clock.Advance(1s);
  for (std::size_t i = 0; i < perSecond + 1; ++i) flood.emplace_back(url, attacker);
  Until([&] { return hungUp() == 11; });
  EXPECT_EQ(hungUp(), 11) << "a second later, a second's worth more came in";
}

TEST_P(Rates, ConnectionsBeyondAnAddressRateAreResetWhileTheNetworkThreadIsHeld) {
  constexpr std::size_t burst = TransportBudgets::connectionBurstSeconds;
  options.budgets.newConnections = {.perAddress = 1};
  options.budgets.connections = {.perAddress = 1};
  // As the server has them, whichever takes which connection.
  options.budgets.acceptingThreads = TransportBudgets{}.acceptingThreads;
  // The network thread stops where it logs that the address holds its connections already.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool open = false;

    void Open() {
      const std::lock_guard lock(mutex);
      open = true;
      changed.notify_all();
    }
  };
  const auto gate = std::make_shared<Gate>();
  options.log = [gate, log = options.log](const std::string& line) {
    log(line);
    if (!line.starts_with("refused connections to")) return;
    std::unique_lock lock(gate->mutex);
    gate->reached = true;
    gate->changed.notify_all();
    gate->changed.wait(lock, [&] { return gate->open; });
  };
  StartServer();
  // Whatever the test finds, the network thread goes on before the server stops.
  const struct Opens {
    std::shared_ptr<Gate> gate;
    ~Opens() { gate->Open(); }
  } opens{gate};
  Sockets flood;
  flood.emplace_back(url, attacker);
  flood.emplace_back(url, attacker);
  Until([&] {
    const std::lock_guard lock(gate->mutex);
    return gate->reached;
  });

  // Within the burst, two more wait for the network thread; beyond it, the others are reset all the same.
  for (std::size_t i = 2; i < burst + 3; ++i) flood.emplace_back(url, attacker);
  Until([&] { return std::ranges::count_if(flood, &RawSocket::WasHungUpOn) == 3; });
  EXPECT_EQ(std::ranges::count_if(std::views::take(flood, 2), &RawSocket::WasHungUpOn), 0)
      << "neither the admitted connection nor the one that holds the network thread was touched";
}

TEST_P(Rates, AnAddressThatSendsTooManyBytesIsReadMoreSlowly) {
  constexpr std::size_t perSecond = 10'000;
  options.budgets.receivedBytes = {.perAddress = perSecond};
  StartServer();
  const std::string body = R"({"padding":")" + std::string(perSecond, 'x') + R"("})";
  const std::string request =
      fmt::format("POST /api/v1/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
  constexpr int requests = 20;
  RawSocket flooder(url, attacker);
  for (int i = 0; i < requests; ++i) flooder.Write(request);
  Until([&] { return Logged(fmt::format("refused bytes beyond the rate to {}", attacker)); });
  PlayHonestly();

  std::string answers = flooder.ReadAvailable();
  EXPECT_LT(Count(answers, "200 OK"), requests) << "the rest waits, unread";
  AwaitWhileTimePasses(flooder, answers, "200 OK", requests);
  EXPECT_FALSE(flooder.WasHungUpOn()) << "slowed, never cut";
}

TEST_P(Rates, AnAddressThatSendsTooManyMessagesIsReadMoreSlowly) {
  constexpr std::size_t perSecond = 5;
  options.budgets.messages = {.perAddress = perSecond};
  StartServer();
  RawSocket flooder(url, attacker);
  flooder.EnterRandomRoom();  // A request and two messages.
  constexpr int pings = 30;
  for (int i = 0; i < pings; ++i) flooder.WriteMessage(R"({"op":"ping"})");
  Until([&] { return Logged(fmt::format("refused messages beyond the rate to {}", attacker)); });
  PlayHonestly();

  std::string told = flooder.ReadAvailable();
  EXPECT_LT(Count(told, "pong"), pings);
  AwaitWhileTimePasses(flooder, told, "pong", pings);
}

TEST_P(Rates, ALargeMessageIsParsedAsideWhileOthersAreServedAndKeepsItsPlaceInItsChannel) {
  const auto gate = std::make_shared<WorkGate>();
  options.watchParsing = WorkGate::Watching(gate);
  StartServer();
  Player& ann = From(attacker);
  Create(ann);
  Player& bob = Online();
  ASSERT_TRUE(Join(bob));
  const int annNumber = ann.rooms.OwnMember()->number;
  const int bobNumber = bob.rooms.OwnMember()->number;
  const std::string large(TransportBudgets::parsedAsideBytes * 4, 'x');
  {
    const WorkGate::Held held(*gate);
    ann.rooms.RaiseEvent(1, {large}, {bobNumber});
    ann.rooms.RaiseEvent(2, {"after"}, {bobNumber});
    Until([&] { return gate->Queued(attacker) == 1; });
    EXPECT_THAT(Told(bob), Not(Contains(HasSubstr("raised")))) << "Bob is served, and nothing of Ann's overtakes";
  }
  Until([&] { return bob.told.size() >= 2; });
  EXPECT_THAT(bob.told, ElementsAre(fmt::format("{} raised 1 '{}'", annNumber, large),
                                    fmt::format("{} raised 2 'after'", annNumber)));
  EXPECT_THAT(gate->Started(), ElementsAre(attacker)) << "the small one is parsed at once";
}

/// A TLS client over memory, so that a test sends its records as it likes. A first hello with a key share that the
/// server does not take has it asked for another.
class MemoryTlsClient {
 public:
  static constexpr char sharesRefused[] = "P-384:X25519";

  explicit MemoryTlsClient(const char* groups = nullptr) {
    if (groups) SSL_set1_groups_list(ssl.get(), groups);
    SSL_set_verify(ssl.get(), SSL_VERIFY_NONE, nullptr);
    SSL_set_bio(ssl.get(), received, sent);
    SSL_set_connect_state(ssl.get());
  }

  /// What it sends next, after what the server sent.
  std::string Answer(const std::string& told = "") {
    Take(told);
    SSL_do_handshake(ssl.get());
    ERR_clear_error();
    return Sent();
  }

  bool Shaken() const { return SSL_is_init_finished(ssl.get()) == 1; }

  /// What carries `text` once the handshake is done.
  std::string Seal(const std::string& text) {
    SSL_write(ssl.get(), text.data(), static_cast<int>(text.size()));
    return Sent();
  }

  /// What the records that came carry.
  std::string Open(const std::string& told) {
    Take(told);
    std::string text;
    char chunk[4096];
    for (int got = 0; (got = SSL_read(ssl.get(), chunk, sizeof chunk)) > 0;) text.append(chunk, got);
    ERR_clear_error();
    return text;
  }

 private:
  void Take(const std::string& told) { BIO_write(received, told.data(), static_cast<int>(told.size())); }

  std::string Sent() {
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    std::string answer(bytes, static_cast<std::size_t>(size));
    BIO_reset(sent);
    return answer;
  }

  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()), &SSL_CTX_free};
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl{SSL_new(context.get()), &SSL_free};
  BIO* received = BIO_new(BIO_s_mem());
  BIO* sent = BIO_new(BIO_s_mem());
};

using TlsRates = ServerTest;
INSTANTIATE_TEST_SUITE_P(On, TlsRates, Values(Way::Tls), PrintToStringParamName());

TEST_P(TlsRates, AFloodOfHandshakesFromOneHostLetsAnotherLogInFirst) {
  // A key whose signature costs the server more than a connection costs the attacker, and one thread to sign.
  const auto certificate = MakeCertificate(folder.Path(), "IP:127.0.0.1", "rsa:2048");
  options.certificateFile = certificate.file;
  options.keyFile = certificate.key;
  options.budgets.handshakeThreads = 1;
  options.budgets.handshakes = {};
  const auto gate = std::make_shared<WorkGate>();
  options.watchHandshakes = WorkGate::Watching(gate);
  StartServer();
  const std::string hello = tools::ClientHello();
  constexpr std::size_t hellos = 400;
  Sockets flood;
  // The thread is held at the flood's first step, until the flood and Ann's hello wait for it.
  const WorkGate::Held held(*gate);
  for (std::size_t i = 0; i < hellos; ++i) flood.emplace_back(url, attacker).Write(hello);
  Until([&] { return gate->Queued(attacker) == hellos; });
  Player& ann = Stranger();
  std::optional<net::Result<net::Login>> login;
  ann.backend.Register([&](const net::Result<net::Login>& result) { login = result; });
  Until([&] { return gate->Queued("127.0.0.1") == 1; });
  gate->Open();
  Until([&] { return login.has_value(); });
  EXPECT_TRUE(*login);

  // Each step of Ann's waited for the step under way and one of the flood's at most.
  int flooding = -1;
  for (const std::string& event : gate->Events()) {
    if (event == "queued 127.0.0.1") flooding = 0;
    if (event == fmt::format("started {}", attacker) && flooding >= 0) ++flooding;
    if (event == "started 127.0.0.1") {
      EXPECT_LE(flooding, 2) << "the login took its turn among the flood's handshakes";
      flooding = -1;
    }
  }
  Until([&] { return std::ranges::all_of(flood, [](const RawSocket& socket) { return socket.HasBytes(); }); });
}

TEST_P(TlsRates, AnAddressHasOnlyAFewHandshakesUnderWay) {
  constexpr std::size_t perAddress = 3;
  options.budgets.handshakes = {.perAddress = perAddress};
  StartServer();
  const std::string hello = tools::ClientHello();
  Sockets halfway;
  for (std::size_t i = 0; i < perAddress; ++i) halfway.emplace_back(url, attacker).Write(hello.substr(0, 10));
  RawSocket fourth(url, attacker);
  fourth.Write(hello);
  Until([&] { return fourth.WasHungUpOn(); });
  EXPECT_TRUE(Ask<net::Login>(Stranger().backend, &Api::Register));

  halfway[0].Write(hello.substr(10));
  Until([&] { return halfway[0].HasBytes(); });
  // The first's signature makes room once the network thread hears that its step is done, which may come a moment
  // after the step's bytes: a fifth is let in then, never before.
  std::optional<RawSocket> fifth;
  Until([&] {
    fifth.emplace(url, attacker);
    fifth->Write(hello);
    Until([&] { return fifth->HasBytes(); });
    return !fifth->WasHungUpOn();
  });
  EXPECT_FALSE(halfway[1].WasHungUpOn());
}

// A hello in parts is looked at before it is whole; the handshake and the request after it then go on all the same,
// whatever the records after the first may weigh.
TEST_P(TlsRates, AHelloThatCameInPartsGoesOnAndOneLeftHalfwayGivesItsPlaceBack) {
  options.budgets.handshakes = {.perAddress = 1};
  StartServer();
  const std::string hello = tools::ClientHello();
  // Short of its record's header, then short of the record.
  for (const std::size_t sent : {3, 10}) {
    RawSocket halfway(url, attacker);
    halfway.Write(hello.substr(0, sent));
    halfway.EndWriting();
    Until([&] { return halfway.WasHungUpOn(); });

    MemoryTlsClient client;
    const std::string first = client.Answer();
    RawSocket next(url, attacker);
    next.Write(first.substr(0, sent));
    // Once another's request is answered, the network thread has looked at the part.
    EXPECT_TRUE(Ask<net::Login>(Stranger().backend, &Api::Register));
    next.Write(first.substr(sent));
    while (!client.Shaken()) {
      Until([&] { return next.HasBytes() || next.WasHungUpOn(); });
      ASSERT_FALSE(next.WasHungUpOn()) << sent;
      next.Write(client.Answer(next.ReadAvailable()));
    }
    next.Write(client.Seal("POST /api/v1/register HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"));
    std::string answer;
    Until([&] {
      if (next.HasBytes()) answer += client.Open(next.ReadAvailable());
      return answer.find("ticket") != answer.npos || next.WasHungUpOn();
    });
    EXPECT_THAT(answer, HasSubstr("200 OK")) << sent;
  }
}

TEST_P(TlsRates, AHandshakeAskedForAnotherKeyShareHoldsItsPlaceUntilItSigns) {
  constexpr std::size_t perAddress = 3;
  options.budgets.handshakes = {.perAddress = perAddress};
  StartServer();
  std::deque<MemoryTlsClient> clients;
  for (std::size_t i = 0; i < perAddress; ++i) clients.emplace_back(MemoryTlsClient::sharesRefused);
  Sockets retried;
  for (MemoryTlsClient& client : clients) retried.emplace_back(url, attacker).Write(client.Answer());
  std::vector<std::string> asked;
  for (RawSocket& socket : retried) {
    Until([&] { return socket.HasBytes(); });
    asked.push_back(socket.ReadAvailable());
  }
  // The network thread hears of Ann's steps after those that asked for other shares.
  EXPECT_TRUE(Ask<net::Login>(Stranger().backend, &Api::Register));
  RawSocket fourth(url, attacker);
  fourth.Write(tools::ClientHello());
  Until([&] { return fourth.WasHungUpOn(); });

  retried[0].Write(clients[0].Answer(asked[0]));
  Until([&] { return retried[0].HasBytes(); });
  std::optional<RawSocket> fifth;
  Until([&] {
    fifth.emplace(url, attacker);
    fifth->Write(tools::ClientHello());
    Until([&] { return fifth->HasBytes(); });
    return !fifth->WasHungUpOn();
  });
  EXPECT_FALSE(retried[1].WasHungUpOn());
}

}  // namespace
}  // namespace server::test
