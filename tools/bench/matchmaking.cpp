// Honest pairs look for each other on a server process while a few hosts hold all the rooms that they may, which fit
// nobody or whose master never starts; from 8 hosts and from 32.
#include <fmt/format.h>
#include <sys/wait.h>

#include <thread>

#include "bench.h"
#include "honest_players.h"
#include "loopback_clients.h"
#include "match_attacks.h"
#include "server/open_files.h"
#include "server_process.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

void MeasureFrom(int hosts) {
  constexpr int pingers = 20;
  constexpr auto settling = 10s;  // The attackers open their rooms.
  constexpr auto attackSpan = 30s;
  const tools::ScratchFolder folder;
  tools::ServerProcess process({"--listen", "127.0.0.1:0", "--data", folder.Path()});
  const std::string url = process.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  ResumeDialing();
  HonestPairs pairs(port);
  HonestPlayers honest(port, pingers);
  const std::vector<Attack> attacks = MatchmakingAttacks(hosts);
  const Siege siege(port, attacks);
  std::this_thread::sleep_for(settling);
  honest.Restart();
  pairs.Restart();
  int fewestRoomsHeld = RoomsHeld();
  for (auto end = std::chrono::steady_clock::now() + attackSpan; std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(1s);
    fewestRoomsHeld = std::min(fewestRoomsHeld, RoomsHeld());
  }
  const HonestPairs::Figures figures = pairs.Take();
  const std::string key = fmt::format("matchmaking_{}_hosts_", hosts);
  Report(key + "rooms_held_at_least", fewestRoomsHeld);
  Report(key + "pairs_met", figures.met);
  Report(key + "pairs_tried", figures.tried);
  Report(key + "room_creation_p99_ms", Percentile(figures.createMs, 99));
  Report(key + "random_join_p99_ms", Percentile(figures.joinMs, 99));
  Report(key + "honest_p99_ms", Percentile(honest.RoundTripsMs(), 99));
  Report(key + "honest_drops", honest.Drops());
  int status = 0;
  Report(key + "server_alive", waitpid(process.Id(), &status, WNOHANG) == 0 ? 1 : 0);
}

void Run() {
  server::AllowAllOpenFiles();
  for (const int hosts : {8, 32}) MeasureFrom(hosts);
}

const Registration registration("matchmaking", "Honest pairs meeting while 8 and 32 hosts hold rooms for nobody", Run);

}  // namespace
}  // namespace bench
