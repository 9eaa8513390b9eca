#include "tls_players.h"

#include <fmt/format.h>

#include <condition_variable>
#include <future>

#include "net/network_link.h"
#include "net/wire.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using net::wire::Json;

constexpr auto pingInterval = 1s;

Json Ask(net::Link& link, const std::string& operation, const Json& arguments) {
  const auto answer = std::make_shared<std::promise<net::Response>>();
  link.Send({net::wire::operationPrefix + operation, "", arguments.dump()},
            [answer](net::Response response) { answer->set_value(std::move(response)); });
  const net::Response response = answer->get_future().get();
  if (response.status != net::Response::ok) throw std::runtime_error(operation + " failed: " + response.body);
  return Json::parse(response.body).at("result");
}

}  // namespace

Certificate MakeCertificate(const std::filesystem::path& folder, const std::string& key) {
  Certificate certificate{folder / "cert.pem", folder / "key.pem"};
  const auto command = fmt::format(
      "openssl req -x509 -newkey {} -nodes -days 1 -subj /CN=bench -addext subjectAltName=IP:127.0.0.1 -out '{}' "
      "-keyout '{}' 2>/dev/null",
      key, certificate.file.string(), certificate.key.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
  return certificate;
}

struct TlsPlayers::Player {
  std::unique_ptr<net::Channel> channel;
  std::atomic<bool> welcomed = false;
};

TlsPlayers::TlsPlayers(const std::string& url, const std::filesystem::path& caFile, int count)
    : url(url),
      caFile(caFile),
      link(net::OpenNetworkLink({.url = url, .caFile = caFile})),
      roundTrips(count, pingInterval) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    const Json login = Ask(*link, "register", Json::object());
    customId = login.at("customId");
    auto& player = *players.emplace_back(std::make_unique<Player>());
    player.channel = link->OpenChannel({[this, &player, i](std::string_view message) {
                                          if (message.find(R"("op":"welcome")") != std::string_view::npos) {
                                            player.welcomed = true;
                                          }
                                          if (message.find(R"("op":"pong")") != std::string_view::npos) {
                                            roundTrips.Answered(i);
                                          }
                                        },
                                        [this] { ++drops; }});
    const Json hello{
        {"op", "hello"}, {"version", net::wire::protocolVersion}, {"service", "rooms"}, {"ticket", login.at("ticket")}};
    player.channel->Send(hello.dump());
  }
  for (const auto deadline = Time::now() + 20s; Time::now() < deadline; std::this_thread::sleep_for(10ms)) {
    if (std::ranges::all_of(players, [](const auto& player) { return player->welcomed.load(); })) {
      pinger = std::jthread([this](std::stop_token stop) { Ping(stop); });
      return;
    }
  }
  throw std::runtime_error("not every TLS player was welcomed");
}

TlsPlayers::~TlsPlayers() {
  pinger = {};
  // The link's handlers may be called after their channel has gone, but not after the link.
  for (auto& player : players) player->channel.reset();
  link.reset();
}

double TlsPlayers::LoginMs() {
  const auto start = Time::now();
  const auto fresh = net::OpenNetworkLink({.url = url, .caFile = caFile});
  Ask(*fresh, "loginWithCustomId", {{"customId", customId}});
  return Milliseconds(Time::now() - start).count();
}

/// Each player pings once a second, spread over the second, once its last ping has come back.
void TlsPlayers::Ping(std::stop_token stop) {
  std::mutex sleeping;
  std::unique_lock lock(sleeping);
  const auto start = Time::now();
  for (std::size_t turn = 0; !stop.stop_requested(); ++turn) {
    const auto due = start + std::chrono::milliseconds(pingInterval) * static_cast<long>(turn) / std::ssize(players);
    std::condition_variable_any().wait_until(lock, stop, due, [] { return false; });
    const std::size_t player = turn % players.size();
    if (roundTrips.Ask(player)) players[player]->channel->Send(R"({"op":"ping"})");
  }
}

}  // namespace bench
