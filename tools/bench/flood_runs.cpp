// Each flood of what the network thread reads for 30 s from 8 hosts and from 32, beside honest players on
// 127.0.0.1: a TLS server with an RSA-3072 key for the hello flood, one with that key and one with an ECDSA P-256 key
// for silent handshakes hung up all at once, a plain one for the others.
#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "bench.h"
#include "floods.h"
#include "honest_players.h"
#include "loopback_clients.h"
#include "server/open_files.h"
#include "server_process.h"
#include "tls_players.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr auto attackSpan = 30s;
constexpr auto settling = 2s;
constexpr int honestPlayers = 20;

double MsSince(Time::time_point start) {
  return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

/// Hosts of their own for each run, so that none inherits what the last left behind.
int NextHost(int hosts) {
  static int next = 300;
  return std::exchange(next, next + hosts);
}

void ReportEnd(const std::string& key, const tools::ServerProcess& process) {
  int status = 0;
  Report(key + "server_alive", waitpid(process.Id(), &status, WNOHANG) == 0 ? 1 : 0);
}

/// An e-mail login and a room creation every two seconds, beside the pinging players.
void RunPlain(const std::string& name, const Attack& attack) {
  ResumeDialing();
  const tools::ScratchFolder folder;
  const tools::ServerProcess process({"--listen", "127.0.0.1:0", "--data", folder.Path()});
  const int port = PortOf(process.Url());
  HonestPlayers honest(port, honestPlayers);
  HttpClient http(HostAddress(0), port);
  const Json credentials{{"email", "honest@example.org"}, {"password", "secret"}};
  http.Call("linkEmail", credentials, http.Register());
  const Json create{
      {"op", "create"},
      {"lobby", "main"},
      {"options", {{"maxPlayers", 8}, {"playerTtlMs", 0}, {"emptyRoomTtlMs", 0}, {"properties", Json::object()}}},
      {"own", Json::object()}};
  double slowestLogin = 0;
  double slowestCreate = 0;
  int failures = 0;
  {
    const Attack attacks[] = {attack};
    const Siege siege(port, attacks, NextHost(attack.hosts));
    std::this_thread::sleep_for(settling);
    honest.Restart();
    for (const auto end = Time::now() + attackSpan; Time::now() < end;) {
      const auto due = Time::now() + 2s;
      auto start = Time::now();
      failures += !http.Call("loginWithEmail", credentials).Ok();
      slowestLogin = std::max(slowestLogin, MsSince(start));
      const std::string ticket = http.Register();
      start = Time::now();
      try {
        Channel channel(HostAddress(0), port, ticket);
        channel.Send(create);
        failures += channel.Await("joined", "createFailed").at("op") != "joined";
      } catch (const std::exception&) {
        ++failures;
      }
      slowestCreate = std::max(slowestCreate, MsSince(start));
      std::this_thread::sleep_until(due);
    }
  }
  const std::string key = fmt::format("floods_{}_{}_hosts_", name, attack.hosts);
  Report(key + "honest_p99_ms", Percentile(honest.RoundTripsMs(), 99));
  Report(key + "honest_drops", honest.Drops());
  Report(key + "slowest_login_ms", slowestLogin);
  Report(key + "slowest_create_ms", slowestCreate);
  Report(key + "failures", failures);
  ReportEnd(key, process);
}

/// A TLS login every second, beside the pinging players, with a key such as "rsa:3072".
void RunTls(const std::string& name, const Attack& attack, const std::string& key) {
  ResumeDialing();
  const tools::ScratchFolder folder;
  const Certificate certificate = MakeCertificate(folder.Path(), key);
  const tools::ServerProcess process({"--listen", "127.0.0.1:0", "--data", folder.Path() / "data", "--cert",
                                      certificate.file, "--key", certificate.key});
  TlsPlayers honest(process.Url(), certificate.file, honestPlayers);
  std::vector<double> logins;
  {
    const Attack attacks[] = {attack};
    const Siege siege(PortOf(process.Url()), attacks, NextHost(attack.hosts));
    std::this_thread::sleep_for(settling);
    honest.Restart();
    for (const auto end = Time::now() + attackSpan; Time::now() < end;) {
      const auto due = Time::now() + 1s;
      logins.push_back(honest.LoginMs());
      std::this_thread::sleep_until(due);
    }
  }
  const std::string prefix = fmt::format("floods_{}_{}_hosts_", name, attack.hosts);
  const std::vector<double> roundTrips = honest.RoundTripsMs();
  Report(prefix + "honest_p99_ms", Percentile(roundTrips, 99));
  Report(prefix + "honest_slowest_ms", *std::ranges::max_element(roundTrips));
  Report(prefix + "honest_drops", honest.Drops());
  Report(prefix + "median_tls_login_ms", Percentile(logins, 50));
  Report(prefix + "slowest_tls_login_ms", *std::ranges::max_element(logins));
  ReportEnd(prefix, process);
}

constexpr std::string_view rsa = "rsa:3072";
constexpr std::string_view ecdsa = "ec -pkeyopt ec_paramgen_curve:P-256";

void Run() {
  server::AllowAllOpenFiles();
  for (const int hosts : {8, 32}) {
    RunTls("hellos", {"TLS hello flood", hosts, 1, FloodHellos}, std::string(rsa));
    for (const auto& [key, keyName] : {std::pair(rsa, "rsa"), std::pair(ecdsa, "ecdsa")}) {
      RunTls(fmt::format("tls_loris_{}", keyName), {"silent TLS handshakes", hosts, 4, HoldTlsHandshakes},
             std::string(key));
    }
    RunPlain("refused_writes", {"refused large writes", hosts, 1, FloodRefusedWrites});
    RunPlain("small_messages", {"small messages", hosts, 4, FloodSmallMessages});
  }
}

const Registration registration("floods", "Honest players while 8 and 32 hosts flood what the network thread reads",
                                Run);

}  // namespace
}  // namespace bench
