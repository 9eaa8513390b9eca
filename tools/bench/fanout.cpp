// Each attack on what a server sends to others, alone for 30 seconds from 8 and from 32 hosts, beside honest players
// on 127.0.0.1 who ping, log in by e-mail and create rooms.
#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "bench.h"
#include "fanout_attacks.h"
#include "honest_players.h"
#include "loopback_clients.h"
#include "server/open_files.h"
#include "server_process.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto attackSpan = 30s;
constexpr auto settling = 3s;
constexpr int honestPlayers = 20;

/// The slowest e-mail login and room creation, one of each every two seconds.
class HonestChores {
 public:
  explicit HonestChores(int port) : port(port), thread([this](std::stop_token stop) { Run(stop); }) {}

  double SlowestLoginMs() const { return slowestLogin; }
  double SlowestCreateMs() const { return slowestCreate; }
  int Failures() const { return failures; }

 private:
  void Run(std::stop_token stop) {
    HttpClient http(HostAddress(0), port);
    const Json credentials{{"email", "honest@example.org"}, {"password", "honest-password"}};
    const Answer account = http.Call("register", Json::object());
    if (!account.Ok()) {
      ++failures;
      return;
    }
    const std::string ticket = account.Result().at("ticket");
    http.Call("linkEmail", credentials, ticket);
    const Json create{
        {"op", "create"},
        {"lobby", "honest"},
        {"options", {{"maxPlayers", 8}, {"playerTtlMs", 0}, {"emptyRoomTtlMs", 0}, {"properties", Json::object()}}},
        {"own", Json::object()}};
    for (auto due = Time::now(); !stop.stop_requested(); due += 2s) {
      std::this_thread::sleep_until(due);
      auto start = Time::now();
      if (!http.Call("loginWithEmail", credentials).Ok()) ++failures;
      slowestLogin = std::max(slowestLogin.load(), Milliseconds(Time::now() - start).count());
      start = Time::now();
      try {
        Channel channel(HostAddress(0), port, ticket);
        channel.Send(create);
        if (channel.Await("joined", "createFailed").at("op") != "joined") ++failures;
      } catch (const std::exception&) {
        ++failures;
      }
      slowestCreate = std::max(slowestCreate.load(), Milliseconds(Time::now() - start).count());
    }
  }

  const int port;
  std::atomic<double> slowestLogin = 0;
  std::atomic<double> slowestCreate = 0;
  std::atomic<int> failures = 0;
  std::jthread thread;
};

void MeasureAttack(const Attack& attack, int hosts) {
  const tools::ScratchFolder folder;
  const tools::ServerProcess process({"--listen", "127.0.0.1:0", "--data", folder.Path()});
  const std::string url = process.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  std::string key = fmt::format("fanout_{}_{}_hosts", attack.name, hosts);
  std::ranges::replace(key, ' ', '_');
  std::erase(key, '-');
  {
    HonestPlayers honest(port, honestPlayers);
    Victim victim(port);
    const Attack scaled{attack.name, hosts, attack.threadsPerHost, attack.run};
    const Siege siege(port, {&scaled, 1});
    std::this_thread::sleep_for(settling);
    honest.Restart();
    victim.Restart();
    const HonestChores chores(port);
    std::this_thread::sleep_for(attackSpan);
    Report(key + "_p99_ms", Percentile(honest.RoundTripsMs(), 99));
    Report(key + "_honest_drops", honest.Drops());
    Report(key + "_victim_drops", victim.Drops());
    Report(key + "_victim_room_wait_p99_ms", Percentile(victim.RoomWaitsMs(), 99));
    const std::vector<double> chatWaits = victim.ChatWaitsMs();
    Report(key + "_victim_chat_wait_median_ms", Percentile(chatWaits, 50));
    Report(key + "_victim_chat_wait_p99_ms", Percentile(chatWaits, 99));
    Report(key + "_slowest_login_ms", chores.SlowestLoginMs());
    Report(key + "_slowest_create_ms", chores.SlowestCreateMs());
    Report(key + "_chores_failed", chores.Failures());
  }
  ResumeDialing();
  // Alive after it all.
  HttpClient http(HostAddress(0), port);
  Report(key + "_alive", http.Register().empty() ? 0 : 1);
}

void Run() {
  server::AllowAllOpenFiles();
  for (const Attack& attack : fanoutAttacks) {
    for (const int hosts : {8, 32}) MeasureAttack(attack, hosts);
  }
}

const Registration registration("fanout", "Honest players beside each attack on what a server sends to others", Run);

}  // namespace
}  // namespace bench
