// Measures a server process over loopback. Each rate is given by the wall clock, and by the processor time of all the
// server's threads together, which is what one core does and suffers less from other load on the machine.
#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "attacks.h"
#include "bench.h"
#include "fanout_attacks.h"
#include "floods.h"
#include "honest_players.h"
#include "loopback_clients.h"
#include "match_attacks.h"
#include "server/open_files.h"
#include "server_load.h"
#include "tls_players.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto warmUp = 500ms;
constexpr auto span = 3s;

void ReportRate(const std::string& name, const ServerLoad& load, const std::atomic<int>& counter) {
  std::this_thread::sleep_for(warmUp);
  const auto start = Time::now();
  const double busyAtStart = load.ServerSeconds();
  const int countAtStart = counter;
  std::this_thread::sleep_for(span);
  const int count = counter - countAtStart;
  load.RequireAllConnected();
  Report(name + "_per_s", count / Seconds(Time::now() - start).count());
  Report(name + "_per_cpu_s", count / (load.ServerSeconds() - busyAtStart));
}

/// Every member writes again as soon as its last write has come back.
void MeasureRelay() {
  const std::string command = WriteCommand(1500);
  std::atomic<int> deliveries = 0;
  ServerLoad load([&](ServerLoad::Member& receiver, std::string_view notice) {
    ++deliveries;
    if (notice.ends_with(receiver.ownWriteEnd)) receiver.channel->Send(command);
  });
  load.FillRooms(64);
  for (auto& member : load.members) member.channel->Send(command);
  ReportRate("relay", load, deliveries);
}

/// A thousand rooms that each write three times a second, with members who ping as the game does.
class BusyRooms {
 public:
  BusyRooms() { load.FillRooms(rooms); }

  /// Counted from when a write was due, so a generator that falls behind hides nothing.
  double DeliveryP99Ms() {
    const auto start = Time::now();
    const int writes = static_cast<int>(writesPerSecond * span.count());
    int pings = 0;
    for (int write = 0; write < writes; ++write) {
      const auto due = start + Time::duration(1s) * write / writesPerSecond;
      std::this_thread::sleep_until(due);
      const int writer = write % rooms * ServerLoad::roomSize + write / rooms % ServerLoad::roomSize;
      load.members[writer].channel->Send(WriteCommand(2048, due.time_since_epoch().count()));
      for (; pings < write * pingsPerSecond / writesPerSecond; ++pings) {
        load.members[pings % load.members.size()].channel->Send(R"({"op":"ping"})");
      }
    }
    auto all = AwaitDelays(writes * ServerLoad::roomSize);
    std::ranges::sort(all);
    return std::chrono::duration<double, std::milli>(all[all.size() * 99 / 100]).count();
  }

  ServerLoad& Load() { return load; }

 private:
  std::vector<Time::duration> AwaitDelays(std::size_t count) {
    for (const auto deadline = Time::now() + 20s; Time::now() < deadline; std::this_thread::sleep_for(10ms)) {
      const std::lock_guard lock(mutex);
      if (delays.size() == count) return std::exchange(delays, {});
    }
    throw std::runtime_error("not every write was delivered");
  }

  static constexpr int rooms = 1000;
  static constexpr int writesPerSecond = 3 * rooms;
  static constexpr int pingsPerSecond = rooms * ServerLoad::roomSize / 3;

  std::mutex mutex;
  std::vector<Time::duration> delays;
  ServerLoad load{[this](ServerLoad::Member&, std::string_view notice) {
    const auto delay = Time::now().time_since_epoch() - Time::duration(StampOf(notice));
    const std::lock_guard lock(mutex);
    delays.push_back(delay);
  }};
};

void MeasureRooms() {
  BusyRooms rooms;
  ServerLoad& load = rooms.Load();
  // The first pass pays for the memory that both processes touch for the first time.
  Report("rooms_p99_cold_ms", rooms.DeliveryP99Ms());
  const double busyAtStart = load.ServerSeconds();
  Report("rooms_p99_ms", rooms.DeliveryP99Ms());
  Report("rooms_cpu_share", (load.ServerSeconds() - busyAtStart) / span.count());

  const nlohmann::json credentials{{"email", "bench@example.org"}, {"password", "benchmark"}};
  load.Ask("linkEmail", credentials);
  load.KeepAsking("loginWithEmail", credentials, 32);
  Report("rooms_p99_amid_passwords_ms", rooms.DeliveryP99Ms());
  Report("password_logins_per_s", load.successes / Seconds(span).count());
}

void MeasureLogins() {
  ServerLoad load;
  load.KeepAsking("loginWithCustomId", {{"customId", load.customId}}, 32);
  ReportRate("logins", load, load.successes);
}

void MeasureMemory() {
  constexpr int connections = 10'000;
  ServerLoad load;
  const double before = load.ServerKilobytes();
  load.Connect(connections);
  Report("kb_per_connection", (load.ServerKilobytes() - before) / connections);
}

/// Honest players ping while the attacks on what a server holds, and floods of what it reads, run from other hosts,
/// against its defaults. Answers their round trips' 99th percentile.
double MeasureUnderAttack() {
  constexpr int honestPlayers = 100;
  constexpr auto settling = 5s;  // The attackers open their rooms and connections.
  constexpr auto attackSpan = 15s;
  constexpr int firstFloodHost = 150;  // From 127.0.0.151 on, past the matchmaking's hosts.
  server::AllowAllOpenFiles();
  const tools::ScratchFolder folder;
  const tools::ServerProcess process({"--listen", "127.0.0.1:0", "--data", folder.Path()});
  const std::string url = process.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  const Victim victim(port);  // First, while its address may still register.
  HonestPairs pairs(port);
  HonestPlayers honest(port, honestPlayers);
  const Siege siege(port, resourceAttacks);
  constexpr int matchmakingHosts = 32;  // From 127.0.0.101 on, which no other attack takes.
  const Siege matchmakingSiege(port, MatchmakingAttacks(matchmakingHosts), 100);
  const Siege floods(port, messageFloods, firstFloodHost);
  // From 127.0.0.37 to .96.
  int hosts = 1;
  for (const Attack& attack : resourceAttacks) hosts += attack.hosts;
  const Siege fanout(port, fanoutAttacks, hosts);
  std::this_thread::sleep_for(settling);
  honest.Restart();
  pairs.Restart();
  std::this_thread::sleep_for(attackSpan);
  Report("honest_drops_under_attack", honest.Drops());
  const HonestPairs::Figures met = pairs.Take();
  Report("honest_pairs_met_under_attack", met.tried ? static_cast<double>(met.met) / met.tried : 0);
  Report("victims_dropped_under_attack", victim.Drops());
  return Percentile(honest.RoundTripsMs(), 99);
}

/// Honest players of a TLS server with an RSA-3072 key, whose signature costs most, ping and log in while hosts
/// replay a client's first message of a handshake. Answers the pings' 99th percentile.
double MeasureHelloFlood() {
  constexpr int honestPlayers = 20;
  constexpr auto settling = 2s;
  constexpr int logins = 15;
  constexpr auto betweenLogins = 1s;
  constexpr int firstFloodHost = 201;
  server::AllowAllOpenFiles();
  ResumeDialing();  // After the attacks before.
  const tools::ScratchFolder folder;
  const Certificate certificate = MakeCertificate(folder.Path(), "rsa:3072");
  const tools::ServerProcess process({"--listen", "127.0.0.1:0", "--data", folder.Path() / "data", "--cert",
                                      certificate.file, "--key", certificate.key});
  TlsPlayers honest(process.Url(), certificate.file, honestPlayers);
  const Siege siege(std::stoi(process.Url().substr(process.Url().rfind(':') + 1)), helloFlood, firstFloodHost);
  std::this_thread::sleep_for(settling);
  honest.Restart();
  double slowest = 0;
  for (int login = 0; login < logins; ++login) {
    slowest = std::max(slowest, honest.LoginMs());
    std::this_thread::sleep_for(betweenLogins);
  }
  Report("tls_login_ms_under_hello_flood", slowest);
  if (honest.Drops() > 0) throw std::runtime_error("the hello flood dropped an honest player");
  return Percentile(honest.RoundTripsMs(), 99);
}

void Run() {
  MeasureRelay();
  MeasureRooms();
  MeasureLogins();
  MeasureMemory();
  const double underAttack = MeasureUnderAttack();
  Report("honest_p99_ms_under_attack", std::max(underAttack, MeasureHelloFlood()));
}

const Registration registration("server", "Relay, delivery time, logins and memory of a server process", Run);

}  // namespace
}  // namespace bench
