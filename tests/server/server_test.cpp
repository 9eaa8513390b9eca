/*
 * Runs a server in one of four ways and gives the tests clients whose callbacks turn into texts.
 * For a way on a port the constructor starts the server; for the embedded ones each link is opened
 * on the fixture's folder instead. `Until` polls the clients of all players until a condition
 * holds, and the helpers for requests, rooms and echoes wait through it. The test clock stands
 * still, so that wait takes its deadline from the real one.
 */
#include "server/server_test.h"

#include <fmt/format.h>

#include <cstring>

#include "net/network_link.h"
#include "server/embedded.h"

namespace server::test {
namespace {

namespace fs = std::filesystem;

/// Only a hang uses it up: under the sanitizers, on a machine busy with other work, a wide message took over 30 s.
constexpr auto patience = 120s;

std::string Describe(const net::Properties& properties) {
  std::string text;
  for (const auto& [key, value] : properties) text += fmt::format(" {}={}", key, value);
  return text;
}

}  // namespace

Certificate MakeCertificate(const fs::path& folder, const std::string& name, const std::string& key) {
  static int made = 0;
  // The counter gives each certificate files of its own: `1.pem` and `1.key`, then `2.pem` and
  // `2.key`.
  const fs::path stem = folder / std::to_string(++made);
  Certificate certificate{stem.string() + ".pem", stem.string() + ".key"};
  const auto command = fmt::format(
      "openssl req -x509 -newkey {} -nodes -days 1 -subj /CN=test -addext subjectAltName={} -out '{}' "
      "-keyout '{}' 2>/dev/null",
      key, name, certificate.file.string(), certificate.key.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
  return certificate;
}

fs::path CosmeticsFile() {
  // Found from the running program, not the working directory: `/x/bin/tests` leads to
  // `/x/share/data/cosmetics.xml`.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/data/cosmetics.xml";
}

WorkGate::Held::Held(WorkGate& gate) : gate(gate) {
  const std::lock_guard lock(gate.mutex);
  gate.held = true;
  gate.events.clear();
}

// The callback shares ownership of the gate, which thus lives as long as the callback. A start is
// noted before the wait, so `Started` also lists jobs that are being held. The wait gives up the
// mutex meanwhile, which lets the test read the events and open the gate.
FairQueue::Watch WorkGate::Watching(const std::shared_ptr<WorkGate>& gate) {
  return [gate](const std::string& address, bool starts) {
    std::unique_lock lock(gate->mutex);
    gate->events.push_back((starts ? "started " : "queued ") + address);
    if (starts) gate->opened.wait(lock, [&] { return !gate->held; });
  };
}

void WorkGate::Open() {
  const std::lock_guard lock(mutex);
  held = false;
  opened.notify_all();
}

std::size_t WorkGate::Queued(const std::string& address) {
  const std::lock_guard lock(mutex);
  // Jobs that have started since still count, because their `queued` entry stays.
  return std::ranges::count(events, "queued " + address);
}

Texts WorkGate::Started() {
  const std::lock_guard lock(mutex);
  Texts started;
  for (const std::string& event : events) {
    if (event.starts_with("started ")) started.push_back(event.substr(std::strlen("started ")));
  }
  return started;
}

Texts WorkGate::Events() {
  const std::lock_guard lock(mutex);
  return events;
}

void PrintTo(Way way, std::ostream* stream) {
  *stream << std::array{"Embedded", "EmbeddedOnThreads", "Plain", "Tls"}[static_cast<int>(way)];
}

// The client owns the link; the raw `link` is there for tests that disturb it. The listener and
// the chat callback hold `this`, so a player must not move: the fixture's deque leaves earlier
// players in place as it grows.
Player::Player(std::unique_ptr<net::Link> real, const net::Clock& clock)
    : link(new net::FaultyLink(std::move(real), clock)), client(std::unique_ptr<net::Link>(link), clock) {
  rooms.SetListener(this);
  chat.onMessage = [this](const net::PrivateMessage& said) { told.push_back(said.sender + ": " + said.text); };
}

void Player::OnDisconnected(net::DisconnectCause cause) { told.emplace_back(NameOf(cause)); }

void Player::OnPlayerEntered(const net::Member& member) { told.push_back(fmt::format("{} entered", member.number)); }

void Player::OnPlayerLeft(const net::Member& member) { told.push_back(fmt::format("{} left", member.number)); }

void Player::OnMasterSwitched(const net::Member& master) {
  // The client's copy must show the new master already when the callback runs.
  EXPECT_EQ(rooms.CurrentRoom()->master, master.number);
  told.push_back(fmt::format("{} is master", master.number));
}

void Player::OnPropertiesChanged(const net::Properties& written, int writer) {
  EXPECT_TRUE(std::ranges::includes(rooms.CurrentRoom()->properties, written));
  told.push_back(fmt::format("{} wrote{}", writer, Describe(written)));
}

void Player::OnWriteRefused(const net::Properties& refused, const net::Error& error) {
  refusal = error;
  told.push_back((error.code == ErrorCode::Outdated ? "outdated" : "refused") + Describe(refused));
}

void Player::OnEvent(const net::RoomEvent& event) {
  // An echo is counted but kept out of `told`, or `Told` would add to the list it returns.
  if (event.code == echoCode) {
    ++echoes;
    return;
  }
  std::string text = fmt::format("{} raised {}", event.sender, event.code);
  for (const auto& item : event.items) {
    const int* number = std::get_if<int>(&item);
    // Quotes tell a string from a number: the items "7" and 19 give `'7' 19`.
    text += number ? fmt::format(" {}", *number) : fmt::format(" '{}'", std::get<std::string>(item));
  }
  told.push_back(text);
}

ServerTest::ServerTest() : options{.dataFolder = folder.Path(), .cosmeticsFile = CosmeticsFile()} {
  options.log = [this](const std::string& line) {
    // The server may log from threads of its own, so whoever reads `logged` while it runs needs
    // this lock too.
    const std::lock_guard lock(logMutex);
    logged += line + '\n';
  };
  // Time stands still, so that no rate would grow again: a test that is about one sets it.
  options.budgets.newConnections = options.budgets.receivedBytes = options.budgets.messages = {};
  // So that connections reach the network thread in the order they were made.
  options.budgets.acceptingThreads = 1;
  if (GetParam() == Way::Tls) {
    const auto certificate = MakeCertificate(folder.Path(), "IP:127.0.0.1");
    options.certificateFile = certificate.file;
    options.keyFile = certificate.key;
  }
  if (GetParam() == Way::Plain || GetParam() == Way::Tls) {
    options.listen = port.emplace().Address();
    StartServer();
  }
}

// `emplace` destroys a running server before it makes the next, which can then take the same port.
void ServerTest::StartServer() { url = server.emplace(options, clock).Url(); }

void ServerTest::KeepIdleConnectionsOver(net::Millis jump) {
  if (url.empty()) return;
  // The patience for idle connections is a few times the silence limit.
  options.silenceLimit = jump;
  StartServer();
}

std::unique_ptr<net::Link> ServerTest::OpenLink() {
  if (url.empty()) return OpenEmbeddedLink(folder.Path(), CosmeticsFile(), clock);
  return net::OpenNetworkLink({.url = url, .caFile = options.certificateFile});
}

Player& ServerTest::Stranger(std::unique_ptr<net::Link> link) {
  return players.emplace_back(link ? std::move(link) : OpenLink(), clock);
}

Player& ServerTest::Registered(const std::string& name) {
  Player& player = Stranger();
  player.login = Ask<net::Login>(player.backend, &net::BackendClient::Register).value;
  if (!name.empty()) {
    EXPECT_TRUE(Ask(player.backend, &net::BackendClient::SetDisplayName, name));
  }
  return player;
}

Player& ServerTest::Online(const std::string& name) {
  Player& player = Registered(name);
  Connect(player);
  return player;
}

Player& ServerTest::From(const std::string& source) {
  Player& player = Stranger(net::OpenNetworkLink({.url = url, .source = source}));
  player.login = Ask<net::Login>(player.backend, &net::BackendClient::Register).value;
  Connect(player);
  return player;
}

void ServerTest::Connect(Player& player) {
  player.rooms.Connect();
  Until([&] { return player.rooms.IsConnected(); });
}

void ServerTest::Create(Player& player, const net::RoomOptions& roomOptions, const std::string& lobby) {
  player.rooms.CreateRoom(lobby, roomOptions);
  Until([&] { return player.rooms.CurrentRoom(); });
  player.told.clear();
}

// Empties the list first, so that the next text is the answer: `joined` is success, anything else
// is not. Texts that came along with the answer are dropped.
bool ServerTest::Join(Player& player, const std::string& filter) {
  player.told.clear();
  player.rooms.JoinRandomRoom("main", filter);
  Until([&] { return !player.told.empty(); });
  return std::exchange(player.told, {}).front() == "joined";
}

bool ServerTest::Rejoin(Player& player, const std::string& room) {
  player.told.clear();
  player.rooms.RejoinRoom(room);
  Until([&] { return !player.told.empty(); });
  return std::exchange(player.told, {}).front() == "joined";
}

// Checks before it polls, so a condition that holds already lets nothing new in. Everybody is
// polled, since one player's step may depend on another's client.
void ServerTest::Until(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    for (Player& player : players) player.client.Poll();
    if (!clock.Stepped()) std::this_thread::sleep_for(200us);
  }
}

// Sends an event through the server to the player alone; once it is back, what the server sent the
// player before has arrived. It proves nothing about another player's action that the server has
// yet to take, so the acting player is asked first: Ann writes, then `Told` for Ann, then for Bob.
Texts ServerTest::Told(Player& player) {
  const int echoes = player.echoes;
  // Outside a room no echo would come, and the wait would use up its 120 s.
  if (!player.rooms.OwnMember()) throw std::runtime_error("not in a room");
  player.rooms.RaiseEvent(echoCode, {}, {player.rooms.OwnMember()->number});
  Until([&] { return player.echoes > echoes; });
  return std::exchange(player.told, {});
}

net::PlayerInfo ServerTest::InfoOf(Player& player) {
  const auto info = Ask<net::PlayerInfo>(player.backend, &net::BackendClient::GetPlayerInfo);
  EXPECT_TRUE(info) << info.error->message;
  return info.value;
}

}  // namespace server::test
