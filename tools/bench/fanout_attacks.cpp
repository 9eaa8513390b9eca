#include "fanout_attacks.h"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>

#include "loopback_clients.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// As large as an event may be within the largest message.
constexpr std::size_t eventBytes = 250 * 1024;
constexpr std::size_t chatBytes = 4096;
constexpr const char* victimLobby = "kick";
/// Sends between two pings, whose answers show that the server has read them.
constexpr int sendsAPing = 8;

std::mutex victimMutex;
std::string victimAccount;

std::string VictimAccount() {
  const std::lock_guard lock(victimMutex);
  return victimAccount;
}

/// Without reading what came before the answer, as a client that means harm would not.
void Ping(Channel& channel) {
  channel.Send({{"op", "ping"}});
  channel.SkipTo("pong");
}

Json Event(const std::vector<int>& receivers) {
  const Json event{{"code", 0}, {"items", {std::string(eventBytes, 'x')}}, {"sender", 0}};
  return {{"op", "raise"}, {"event", event}, {"receivers", receivers}};
}

Json Create(const std::string& lobby, int maxPlayers) {
  const Json options{
      {"maxPlayers", maxPlayers}, {"playerTtlMs", 60'000}, {"emptyRoomTtlMs", 0}, {"properties", Json::object()}};
  return {{"op", "create"}, {"lobby", lobby}, {"options", options}, {"own", Json::object()}};
}

bool JoinRandom(Channel& channel, const std::string& lobby) {
  channel.Send({{"op", "joinRandom"}, {"lobby", lobby}, {"filter", ""}, {"own", Json::object()}});
  return channel.Await("joined", "joinRandomFailed").at("op") == "joined";
}

/// Runs `round` again and again, on fresh channels whenever the server hangs up.
template <class Round>
void KeepGoing(const Attacker& attacker, Round round) {
  while (attacker.Going()) {
    try {
      round();
    } catch (const std::exception&) {
      attacker.Pause(20ms);
    }
  }
}

}  // namespace

void KickWithEvents(const Attacker& attacker) {
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  const Json event = Event({1});
  KeepGoing(attacker, [&] {
    Channel channel(attacker.source, attacker.port, accounts.Next());
    if (!JoinRandom(channel, victimLobby)) return attacker.Pause(100ms);
    while (attacker.Going()) {
      for (int sent = 0; sent < sendsAPing; ++sent) channel.Send(event);
      Ping(channel);
    }
  });
}

void SayAtVictim(const Attacker& attacker) {
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  KeepGoing(attacker, [&] {
    Channel channel(attacker.source, attacker.port, accounts.Next(), "chat");
    const Json say{{"op", "say"}, {"receiver", VictimAccount()}, {"text", std::string(chatBytes, 'x')}};
    while (attacker.Going()) {
      for (int sent = 0; sent < sendsAPing; ++sent) channel.Send(say);
      Ping(channel);
    }
  });
}

void SayAtVictimOnTwoChannels(const Attacker& attacker) {
  // Just within the server's default allowances, so that it is never refused and never rests: the address may make
  // 2 MB of copies a second, shared by its four accounts, and each say makes three, one for the victim and one for
  // each of the sender's channels.
  constexpr auto betweenSays = std::chrono::microseconds(4 * 3 * (chatBytes + 100) * 1'000'000 / (2u << 20));
  HttpClient http(attacker.source, attacker.port);
  const std::string ticket = http.Register();
  if (ticket.empty()) return;
  KeepGoing(attacker, [&] {
    Channel first(attacker.source, attacker.port, ticket, "chat");
    Channel second(attacker.source, attacker.port, ticket, "chat");
    const std::string say =
        Json{{"op", "say"}, {"receiver", VictimAccount()}, {"text", std::string(chatBytes, 'x')}}.dump();
    auto due = std::chrono::steady_clock::now();
    while (attacker.Going()) {
      for (Channel* channel : {&first, &second}) {
        for (int sent = 0; sent < sendsAPing; ++sent) {
          std::this_thread::sleep_until(due += betweenSays);
          channel->SendText(say);
        }
      }
      Ping(first);
      Ping(second);
    }
  });
}

void FloodOwnRoom(const Attacker& attacker) {
  constexpr int members = 8;
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  const std::string lobby = "flood " + attacker.source;
  const Json event = Event({});
  KeepGoing(attacker, [&] {
    std::vector<std::unique_ptr<Channel>> room;
    room.push_back(std::make_unique<Channel>(attacker.source, attacker.port, accounts.Next()));
    room.back()->Send(Create(lobby, members));
    if (room.back()->Await("joined", "createFailed").at("op") != "joined") return attacker.Pause(100ms);
    while (std::ssize(room) < members) {
      room.push_back(std::make_unique<Channel>(attacker.source, attacker.port, accounts.Next()));
      if (!JoinRandom(*room.back(), lobby)) return attacker.Pause(100ms);
    }
    while (attacker.Going()) {
      for (auto& member : room) member->Send(event);
      for (auto& member : room) Ping(*member);
    }
  });
}

void SayToManyChannels(const Attacker& attacker) {
  constexpr int channels = 500;
  HttpClient http(attacker.source, attacker.port);
  const Answer account = http.Call("register", Json::object());
  if (!account.Ok()) return;
  const std::string ticket = account.Result().at("ticket");
  const Json say{{"op", "say"}, {"receiver", account.Result().at("accountId")}, {"text", std::string(chatBytes, 'x')}};
  std::vector<std::unique_ptr<Channel>> open;
  for (int opened = 0; opened < channels && attacker.Going(); ++opened) {
    try {
      open.push_back(std::make_unique<Channel>(attacker.source, attacker.port, ticket, "chat"));
    } catch (const std::exception&) {
      attacker.Pause(20ms);
    }
  }
  KeepGoing(attacker, [&] {
    Channel channel(attacker.source, attacker.port, ticket, "chat");
    while (attacker.Going()) {
      for (int sent = 0; sent < sendsAPing; ++sent) channel.Send(say);
      Ping(channel);
    }
  });
}

Victim::Victim(int port) : port(port) {
  HttpClient http(HostAddress(0), port);
  const Answer account = http.Call("register", Json::object());
  if (!account.Ok()) throw std::runtime_error("the victim could not register");
  ticket = account.Result().at("ticket");
  {
    const std::lock_guard lock(victimMutex);
    victimAccount = account.Result().at("accountId");
  }
  for (const char* service : {"rooms", "chat"}) {
    threads.emplace_back([this, service](std::stop_token stop) { Play(stop, service); });
  }
}

Victim::~Victim() {
  for (auto& thread : threads) thread.request_stop();
  HangUpAll();
}

void Victim::Play(std::stop_token stop, const std::string& service) {
  RoundTrips& waits = service == "rooms" ? roomWaits : chatWaits;
  std::mutex sleeping;
  std::unique_lock lock(sleeping);
  while (!stop.stop_requested()) {
    try {
      Channel channel(HostAddress(0), port, ticket, service);
      if (service == "rooms") {
        channel.Send(Create(victimLobby, 16));
        channel.Await("joined");
      }
      while (!stop.stop_requested()) {
        // A ping lost with a dropped channel counts on until this one is answered.
        waits.Ask(0);
        channel.Send({{"op", "ping"}});
        channel.Await("pong");
        waits.Answered(0);
        std::condition_variable_any().wait_for(lock, stop, 1s, [] { return false; });
      }
    } catch (const std::exception&) {
      if (stop.stop_requested()) return;
      ++drops;
      std::this_thread::sleep_for(100ms);
    }
  }
}

}  // namespace bench
