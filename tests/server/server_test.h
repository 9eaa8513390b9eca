// A real server behind each kind of link, and players that record what they are told.
// Time stands still unless a test moves it, so nothing times out on a slow machine.
#pragma once

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>

#include <thread>

#include "net/client.h"
#include "net/faulty_link.h"
#include "server/network_server.h"
#include "server_process.h"
#include "support/kept_port.h"

namespace server::test {

using namespace std::chrono_literals;
using net::ErrorCode;
using Texts = std::vector<std::string>;
/// The code of the events that `Told` raises to a player alone, to know that all before has come.
inline constexpr std::uint8_t echoCode = 255;

class TestClock final : public net::Clock {
 public:
  explicit TestClock(bool stepped) : stepped(stepped) {}

  void Advance(std::chrono::duration<double> time) { manual.Advance(time); }
  net::Millis Now() const override { return manual.Now(); }
  net::Date Today() const override { return manual.Today(); }
  bool Stepped() const override { return stepped; }

 private:
  const bool stepped;
  net::ManualClock manual{std::chrono::sys_days(2026y / 3 / 9) + 13h + 5min};
};

struct Certificate {
  std::filesystem::path file;
  std::filesystem::path key;
};

/// Self-signed, for a name such as "IP:127.0.0.1", with a key such as "ed25519" or "rsa:2048".
Certificate MakeCertificate(const std::filesystem::path& folder, const std::string& name,
                            const std::string& key = "ed25519");

std::filesystem::path CosmeticsFile();

struct Player final : net::RoomsListener {
  Player(std::unique_ptr<net::Link> real, const net::Clock& clock);

  void OnDisconnected(net::DisconnectCause cause) override;
  void OnJoinedLobby() override { told.push_back("lobby"); }
  void OnJoinedRoom() override { told.push_back("joined"); }
  void OnCreateRoomFailed(const net::Error& error) override {
    told.push_back("create failed");
    refusal = error;
  }
  void OnJoinRandomFailed(const net::Error& error) override {
    told.push_back("random failed");
    refusal = error;
  }
  void OnJoinRoomFailed(const net::Error&) override { told.push_back("rejoin failed"); }
  void OnPlayerEntered(const net::Member& member) override;
  void OnPlayerLeft(const net::Member& member) override;
  void OnMasterSwitched(const net::Member& master) override;
  void OnPropertiesChanged(const net::Properties& written, int writer) override;
  void OnWriteRefused(const net::Properties& refused, const net::Error& error) override;
  void OnEvent(const net::RoomEvent& event) override;

  net::FaultyLink* link;
  net::Client client;
  net::BackendClient& backend = client.Backend();
  net::RoomsClient& rooms = client.Rooms();
  net::ChatClient& chat = client.Chat();
  net::Login login;
  Texts told;
  net::Error refusal;  ///< The latest of a failed create, random join or write.
  int echoes = 0;
};

/// Stops a server's workers at the start of each job while it is held, and notes each job as it is queued and as it
/// starts: `options.watchDisk = WorkGate::Watching(gate)`.
class WorkGate {
 public:
  /// Opens the gate when it goes, so that no worker is left waiting.
  class Held {
   public:
    explicit Held(WorkGate& gate);
    Held(const Held&) = delete;
    ~Held() { gate.Open(); }

   private:
    WorkGate& gate;
  };

  static FairQueue::Watch Watching(const std::shared_ptr<WorkGate>& gate);

  void Open();
  std::size_t Queued(const std::string& address);
  /// The addresses of the jobs that started, in turn.
  Texts Started();
  /// "queued ADDRESS" and "started ADDRESS", in turn.
  Texts Events();

 private:
  std::mutex mutex;
  std::condition_variable opened;
  bool held = false;
  Texts events;
};

enum class Way { Embedded, EmbeddedOnThreads, Plain, Tls };
void PrintTo(Way way, std::ostream* stream);

class ServerTest : public testing::TestWithParam<Way> {
 protected:
  ServerTest();

  std::unique_ptr<net::Link> OpenLink();
  /// Only for a server on a port. It comes back on the same one, which the test keeps meanwhile.
  void StartServer();
  /// For a test that moves the clock on by up to `jump`: a server on a port then cuts no idle connection for it, so
  /// that no request goes into a connection as it is cut.
  void KeepIdleConnectionsOver(net::Millis jump);

  Player& Stranger(std::unique_ptr<net::Link> link = nullptr);
  Player& Registered(const std::string& name = "");
  /// Registered, and connected to the rooms.
  Player& Online(const std::string& name = "");
  /// The same, from `source` as another host would be. Only for a server on a port.
  Player& From(const std::string& source);

  void Connect(Player& player);
  void Create(Player& player, const net::RoomOptions& options = usualRoom, const std::string& lobby = "main");
  bool Join(Player& player, const std::string& filter = "");
  bool Rejoin(Player& player, const std::string& room);

  /// Polls everybody until it holds; throws if it never does.
  void Until(const std::function<bool()>& holds);
  /// What a member of a room has been told, up to an echo of its own, since this was last called.
  Texts Told(Player& player);

  /// Makes a request and waits for the answer: `Ask<int>(backend, &BackendClient::AddCrowns, 5)`.
  template <class T = net::Done, class Service, class Request, class... Arguments>
  net::Result<T> Ask(Service& service, Request request, const Arguments&... arguments) {
    std::optional<net::Result<T>> answer;
    (service.*request)(arguments..., [&](const net::Result<T>& result) { answer = result; });
    EXPECT_FALSE(answer) << "answered inside the call";
    Until([&] { return answer.has_value(); });
    return *answer;
  }

  net::PlayerInfo InfoOf(Player& player);

  static inline const net::RoomOptions usualRoom{.playerTtlMs = 60'000, .emptyRoomTtlMs = 60'000};

  tools::ScratchFolder folder;
  std::optional<support::KeptPort> port;
  TestClock clock{GetParam() == Way::Embedded};
  std::mutex logMutex;
  std::string logged;
  NetworkServerOptions options;
  std::optional<NetworkServer> server;
  std::string url;
  std::deque<Player> players;
};

MATCHER_P(FailsWith, code, "") {
  if (arg.error) *result_listener << "failed with " << arg.error->message;
  return arg.error && arg.error->code == code && !arg.error->message.empty();
}

#define ON_EVERY_LINK(Suite)                                                                                        \
  INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(Way::Embedded, Way::EmbeddedOnThreads, Way::Plain, Way::Tls), \
                           testing::PrintToStringParamName())

}  // namespace server::test
