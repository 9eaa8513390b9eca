#include "floods.h"

#include <sys/socket.h>

#include "client_hello.h"
#include "loopback_clients.h"
#include "net/wire_constants.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto afterFailure = 20ms;

/// A room's write of a value that nearly fills a message, which expects the room to hold what it does not.
Json RefusedWrite() {
  const std::size_t valueBytes = net::wire::maxMessageBytes - 1024;
  return {{"op", "write"}, {"values", {{"k", std::string(valueBytes, 'x')}}}, {"expected", {{"k", "never"}}}};
}

}  // namespace

void FloodHellos(const Attacker& attacker) {
  const std::string hello = tools::ClientHello();
  while (attacker.Going()) {
    const int socket = Dial(attacker.source, attacker.port, 1s);
    if (socket < 0) {
      attacker.Pause(afterFailure);
      continue;
    }
    send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);
    // Politely, so that the server reads the hello before it learns that nobody waits for the answer.
    shutdown(socket, SHUT_WR);
    CloseSocket(socket);
  }
}

void FloodRefusedWrites(const Attacker& attacker) {
  constexpr int burst = 2000;
  const std::string write = RefusedWrite().dump();
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  while (attacker.Going()) {
    try {
      Channel channel(attacker.source, attacker.port, accounts.Next());
      channel.Send(
          {{"op", "create"},
           {"lobby", "floods"},
           {"options", {{"maxPlayers", 8}, {"playerTtlMs", 0}, {"emptyRoomTtlMs", 0}, {"properties", Json::object()}}},
           {"own", Json::object()}});
      if (channel.Await("joined", "createFailed").at("op") != "joined") throw std::runtime_error("no room");
      // What the server sends back is never read: the attacker cares only for what it makes the server do.
      for (int sent = 0; sent < burst && attacker.Going(); ++sent) channel.SendText(write);
    } catch (const std::exception&) {
      attacker.Pause(afterFailure);
    }
  }
}

void FloodSmallMessages(const Attacker& attacker) {
  constexpr int burst = 100;
  HttpClient http(attacker.source, attacker.port);
  Accounts accounts(http);
  while (attacker.Going()) {
    try {
      Channel channel(attacker.source, attacker.port, accounts.Next());
      while (attacker.Going()) {
        for (int sent = 0; sent < burst; ++sent) channel.SendText(R"({"op":"ping"})");
        for (int answered = 0; answered < burst; ++answered) channel.Await("pong");
      }
    } catch (const std::exception&) {
      attacker.Pause(afterFailure);
    }
  }
}

}  // namespace bench
