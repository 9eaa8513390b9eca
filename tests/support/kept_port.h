// A loopback port that a test keeps for a server it stops and starts again: a socket bound to it that never listens.
// No other program's socket can take the port meanwhile, neither by a connect nor by asking for a free port, and a
// connection finds the server or is refused. A server binds beside it, as it sets SO_REUSEADDR.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace support {

class KeptPort {
 public:
  KeptPort() {
    const int reuse = 1;
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (_descriptor < 0 || setsockopt(_descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(_descriptor, generic, size) != 0 || getsockname(_descriptor, generic, &size) != 0) {
      throw std::runtime_error("cannot keep a loopback port");
    }
    _port = ntohs(address.sin_port);
  }
  KeptPort(const KeptPort&) = delete;
  ~KeptPort() { close(_descriptor); }

  /// HOST:PORT, for a server's `--listen`.
  std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }

 private:
  const int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int _port = 0;
};

}  // namespace support
