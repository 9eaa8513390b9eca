#include "attacks.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <condition_variable>

#include "loopback_clients.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto afterRefusal = 20ms;
constexpr std::size_t propertyBytes = 32 * 1024;

Json Create(const std::string& lobby, int playerTtlMs, int emptyRoomTtlMs, Json properties = Json::object()) {
  const Json options{{"maxPlayers", 8},
                     {"playerTtlMs", playerTtlMs},
                     {"emptyRoomTtlMs", emptyRoomTtlMs},
                     {"properties", std::move(properties)}};
  return {{"op", "create"}, {"lobby", lobby}, {"options", options}, {"own", Json::object()}};
}

bool Joined(Channel& channel) { return channel.Await("joined", "createFailed").at("op") == "joined"; }

/// Runs `attempt` once; a server that refuses or hangs up only slows the attacker down.
template <class Attempt>
void Try(const Attacker& attacker, Attempt attempt) {
  try {
    if (attempt()) return;
  } catch (const std::exception&) {
  }
  attacker.Pause(afterRefusal);
}

/// Connections of one host, each sent `message` as far as the server takes it, and made again when it hangs up.
void Hold(const Attacker& attacker, std::size_t connections, const std::string& message) {
  constexpr int rounds = 600;
  struct Held {
    int socket;
    std::size_t sent = 0;
  };
  std::vector<Held> held;
  for (int round = 0; round < rounds && attacker.Going(); ++round) {
    std::erase_if(held, [](const Held& line) {
      char byte = 0;
      const auto got = recv(line.socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
      CloseSocket(line.socket);
      return true;
    });
    while (held.size() < connections && attacker.Going()) {
      const int socket = Dial(attacker.source, attacker.port, 1s);
      if (socket < 0) break;
      held.push_back({socket});
    }
    for (Held& line : held) {
      const auto sent =
          send(line.socket, message.data() + line.sent, message.size() - line.sent, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (sent > 0) line.sent += static_cast<std::size_t>(sent);
    }
    attacker.Pause(1s);
  }
  for (const Held& line : held) CloseSocket(line.socket);
}

}  // namespace

void Attacker::Pause(std::chrono::milliseconds time) const {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

void DesertRooms(const Attacker& attacker) {
  constexpr int rooms = 100;
  constexpr int keys = 63;
  constexpr int keysAWrite = 7;  // As many as fit in one message.
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  for (int room = 0; room < rooms && attacker.Going(); ++room) {
    Try(attacker, [&] {
      // Then the channel closes without leaving, and the member keeps its place for a day.
      Channel channel(attacker.source, attacker.port, accounts.Next());
      channel.Send(Create("deserted", 86'400'000, 300'000));
      if (!Joined(channel)) return false;
      for (int first = 0; first < keys; first += keysAWrite) {
        Json values;
        for (int key = first; key < first + keysAWrite; ++key)
          values[fmt::format("k{}", key)] = std::string(propertyBytes, 'x');
        channel.Send({{"op", "write"}, {"values", values}, {"expected", Json::object()}});
      }
      bool allWritten = true;
      for (int first = 0; first < keys; first += keysAWrite) {
        allWritten = channel.Await("written", "refused").at("op") == "written" && allWritten;
      }
      return allWritten;
    });
  }
}

void FilterSlowly(const Attacker& attacker) {
  constexpr int rooms = 38;
  constexpr int joins = 300;
  constexpr auto pingInterval = 2s;
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  const Json longValue{{"C0", std::string(32'000, 'a')}};
  std::vector<std::unique_ptr<Channel>> masters;
  for (int room = 0; room < rooms && attacker.Going(); ++room) {
    Try(attacker, [&] {
      auto channel = std::make_unique<Channel>(attacker.source, attacker.port, accounts.Next());
      channel->Send(Create("costly", 0, 0, longValue));
      if (!Joined(*channel)) return false;
      masters.push_back(std::move(channel));
      return true;
    });
  }
  const Json join{{"op", "joinRandom"},
                  {"lobby", "costly"},
                  {"filter", "C0 LIKE '%" + std::string(116, 'a') + "b'"},
                  {"own", Json::object()}};
  std::unique_ptr<Channel> seeker;
  auto pingedAt = std::chrono::steady_clock::now();
  for (int sent = 0; sent < joins && attacker.Going(); ++sent) {
    Try(attacker, [&] {
      if (!seeker) seeker = std::make_unique<Channel>(attacker.source, attacker.port, accounts.Next());
      seeker->Send(join);
      if (seeker->Await("joinRandomFailed", "joined").at("op") == "joined") {
        seeker->Send({{"op", "leave"}});
        seeker->Await("left");
      }
      return true;
    });
    if (std::chrono::steady_clock::now() - pingedAt < pingInterval) continue;
    // The masters keep their rooms open by speaking.
    pingedAt = std::chrono::steady_clock::now();
    std::erase_if(masters, [](const auto& master) {
      try {
        master->Send({{"op", "ping"}});
        master->Await("pong");
        return false;
      } catch (const std::exception&) {
        return true;
      }
    });
  }
}

void LeaveRoomsEmpty(const Attacker& attacker) {
  constexpr int rooms = 1500;
  constexpr int roomsAnAccount = 4;  // The server ends an account's oldest deserted rooms beyond these.
  const Json rules{{"owners", Json::object()}, {"sharedKeys", Json::array()}, {"masterValues", Json::object()}};
  const Json start{{"op", "start"}, {"values", Json::object()}, {"rules", rules}};
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  for (int room = 0; room < rooms && attacker.Going();) {
    Try(attacker, [&] {
      Channel channel(attacker.source, attacker.port, accounts.Next());
      for (int made = 0; made < roomsAnAccount && attacker.Going(); ++made, ++room) {
        // Started, so that the place is kept after leaving, and the room lasts.
        channel.Send(Create("empty", 300'000, 300'000));
        if (!Joined(channel)) return false;
        channel.Send(start);
        channel.Await("written");
        channel.Send({{"op", "leave"}});
        channel.Await("left");
      }
      return true;
    });
  }
}

void SignUpForTakenName(const Attacker& attacker) {
  constexpr int signUps = 5000;
  const Json taken{{"name", "Taken"}, {"password", "password"}};
  HttpClient http(attacker.source, attacker.port);
  for (int signUp = 0; signUp < signUps && attacker.Going(); ++signUp) {
    Try(attacker, [&] { return http.Call("socialSignUp", taken).status != 0; });
  }
}

void HoldIdleConnections(const Attacker& attacker) { Hold(attacker, 1000, ""); }

void ParkHalfSentBodies(const Attacker& attacker) {
  constexpr std::size_t declared = 260'000;  // Within the limit of a request.
  constexpr std::size_t sent = 250'000;
  const std::string head = fmt::format(
      "POST /api/v1/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n",
      declared);
  Hold(attacker, 500, head + std::string(sent, ' '));
}

Siege::Siege(int port, std::span<const Attack> attacks, int firstHost) {
  int host = firstHost;
  for (const Attack& attack : attacks) {
    for (const int end = host + attack.hosts; host < end; ++host) {
      const std::string source = HostAddress(host);
      for (int thread = 0; thread < attack.threadsPerHost; ++thread) {
        threads.emplace_back([run = attack.run, source, port](std::stop_token stop) { run({source, port, stop}); });
      }
    }
  }
}

Siege::~Siege() {
  for (auto& thread : threads) thread.request_stop();
  HangUpAll();
}

}  // namespace bench
