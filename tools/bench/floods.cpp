#include "floods.h"

#include <openssl/err.h>
#include <signal.h>
#include <sys/socket.h>

#include <vector>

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

void HoldTlsHandshakes(const Attacker& attacker) {
  // Each of four threads of an address: in all, within its connections and near its rate of new ones.
  constexpr std::size_t most = 120;
  constexpr auto dialEvery = 120ms;
  constexpr auto building = 15s;
  constexpr auto silence = 2s;
  // The TLS library writes without asking to be spared the signal of a connection that the server has reset.
  sigset_t broken;
  sigemptyset(&broken);
  sigaddset(&broken, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &broken, nullptr);
  const std::string hello = tools::ClientHello();
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  struct Held {
    int socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl{nullptr, &SSL_free};
  };
  std::vector<Held> held;
  auto hangUp = [&](Held& line) {
    line.ssl.reset();
    CloseSocket(line.socket);
  };
  while (attacker.Going()) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto due = start; held.size() < most && Clock::now() < start + building && attacker.Going();
         due += dialEvery) {
      attacker.Pause(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()));
      const int socket = Dial(attacker.source, attacker.port, 1s);
      if (socket < 0) continue;
      Held& line = held.emplace_back(socket);
      if (held.size() % 2 == 0) {
        send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);
        continue;
      }
      const timeval patience{.tv_sec = 1, .tv_usec = 0};
      setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
      line.ssl.reset(SSL_new(context.get()));
      SSL_set_fd(line.ssl.get(), socket);
      // The server's refusal, beyond the address's rates, shows here; the hello's own shows at the next round.
      if (SSL_connect(line.ssl.get()) != 1) {
        ERR_clear_error();
        hangUp(line);
        held.pop_back();
      }
    }
    attacker.Pause(silence);
    for (Held& line : held) hangUp(line);
    held.clear();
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
