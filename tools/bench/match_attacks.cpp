#include "match_attacks.h"

#include <fmt/format.h>

#include "bench.h"
#include "loopback_clients.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr char lobby[] = "solo";
constexpr int roomsAHost = 64;      // The server's default for an address.
constexpr int roomsAnAccount = 16;  // And for an account.
/// Before the server stops offering a room that has not started.
constexpr auto renewAfter = 45s;
constexpr auto pingEvery = 3s;

std::atomic<int> roomsHeld = 0;

Json Window(int low, int high) { return {{"C0", std::to_string(low)}, {"C1", std::to_string(high)}}; }

Json Create(const Json& properties, int playerTtlMs) {
  const Json options{
      {"maxPlayers", 8}, {"playerTtlMs", playerTtlMs}, {"emptyRoomTtlMs", 0}, {"properties", properties}};
  return {{"op", "create"}, {"lobby", lobby}, {"options", options}, {"own", Json::object()}};
}

/// A room on each channel, its master there and speaking, made anew before it would no longer be offered.
void HoldRooms(const Attacker& attacker, const Json& window) {
  struct Held {
    std::unique_ptr<Channel> channel;
    Time::time_point since{};
  };
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  std::vector<std::string> tickets;
  for (int account = 0; account < roomsAHost / roomsAnAccount; ++account) tickets.push_back(accounts.Next());
  std::vector<Held> held(roomsAHost);
  const auto drop = [](Held& room) {
    if (room.since != Time::time_point{}) --roomsHeld;
    room = {};
  };
  auto pingedAt = Time::now();
  while (attacker.Going()) {
    for (std::size_t slot = 0; slot < held.size() && attacker.Going(); ++slot) {
      Held& room = held[slot];
      if (room.channel && Time::now() - room.since < renewAfter) continue;
      try {
        if (room.channel) {
          room.channel->Send({{"op", "leave"}});
          room.channel->Await("left");
          if (std::exchange(room.since, {}) != Time::time_point{}) --roomsHeld;
        } else {
          room.channel = std::make_unique<Channel>(attacker.source, attacker.port, tickets[slot / roomsAnAccount]);
        }
        room.channel->Send(Create(window, 0));
        // A refused room is tried again on the next round, once the server has swept the ones left.
        if (room.channel->Await("joined", "createFailed").at("op") == "joined") {
          room.since = Time::now();
          ++roomsHeld;
        }
      } catch (const std::exception&) {
        drop(room);
      }
    }
    if (Time::now() - pingedAt > pingEvery) {
      pingedAt = Time::now();
      for (Held& room : held) {
        try {
          if (!room.channel) continue;
          room.channel->Send({{"op", "ping"}});
          room.channel->Await("pong");
        } catch (const std::exception&) {
          drop(room);
        }
      }
    }
    attacker.Pause(200ms);
  }
  for (Held& room : held) drop(room);
}

}  // namespace

void HoldRoomsThatFitNobody(const Attacker& attacker) { HoldRooms(attacker, Window(-1, -1)); }

void HoldRoomsThatNeverStart(const Attacker& attacker) { HoldRooms(attacker, Window(0, 1'000'000)); }

std::vector<Attack> MatchmakingAttacks(int hosts) {
  const int neverStarting = std::max(1, hosts / 4);
  return {{"rooms that fit nobody", hosts - neverStarting, 1, HoldRoomsThatFitNobody},
          {"rooms whose master never starts", neverStarting, 1, HoldRoomsThatNeverStart}};
}

int RoomsHeld() { return roomsHeld; }

HonestPairs::HonestPairs(int port) : port(port) {
  HttpClient http(HostAddress(0), port);
  for (int player = 0; player < 2; ++player) tickets.push_back(http.Register());
  thread = std::jthread([this](std::stop_token stop) { Play(stop); });
}

HonestPairs::~HonestPairs() {
  thread.request_stop();
  HangUpAll();
}

void HonestPairs::Restart() { Take(); }

HonestPairs::Figures HonestPairs::Take() {
  const std::lock_guard lock(mutex);
  return std::exchange(figures, {});
}

void HonestPairs::Play(std::stop_token stop) {
  const Attacker pause{HostAddress(0), port, stop};
  std::unique_ptr<Channel> first;
  std::unique_ptr<Channel> second;
  for (int pair = 0; pause.Going(); ++pair, pause.Pause(250ms)) {
    const int rating = 1000 + pair * 37 % 1000;
    const std::string filter = pair % 2 ? "" : fmt::format("C0 <= {0} AND C1 >= {0}", rating);
    try {
      if (!first) first = std::make_unique<Channel>(HostAddress(0), port, tickets[0]);
      if (!second) second = std::make_unique<Channel>(HostAddress(0), port, tickets[1]);
      Stopwatch watch;
      first->Send(Create(Window(rating - rating / 10, rating + rating / 10), 60'000));
      const Json opened = first->Await("joined", "createFailed");
      const double createMs = watch.LapMs();
      second->Send({{"op", "joinRandom"}, {"lobby", lobby}, {"filter", filter}, {"own", Json::object()}});
      const Json seated = second->Await("joined", "joinRandomFailed");
      const double joinMs = watch.LapMs();
      const bool met = opened.at("op") == "joined" && seated.at("op") == "joined" &&
                       seated.at("room").at("name") == opened.at("room").at("name");
      for (Channel* player : {first.get(), second.get()}) {
        player->Send({{"op", "leave"}});
        player->Await("left");
      }
      const std::lock_guard lock(mutex);
      ++figures.tried;
      figures.met += met;
      figures.createMs.push_back(createMs);
      figures.joinMs.push_back(joinMs);
    } catch (const std::exception&) {
      first.reset();
      second.reset();
      const std::lock_guard lock(mutex);
      ++figures.tried;
    }
  }
}

}  // namespace bench
