// A client that does only what the test says, from any loopback address: 127.0.0.2 and up stand for other hosts.
#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace server::test {

class RawSocket {
 public:
  /// With `receiveBuffer`, the kernels on both ends hold little more than that for it, so that what the server sends
  /// waits on the server's side: the server's send buffer grows with the segments that this end takes.
  explicit RawSocket(const std::string& url, const char* from = "127.0.0.1", int receiveBuffer = 0) {
    if (receiveBuffer) {
      const int segment = 1024;
      setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
      setsockopt(descriptor, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    }
    sockaddr_in source{AF_INET, 0, {}};
    inet_pton(AF_INET, from, &source.sin_addr);
    // The port is chosen at connect, for the whole pair of ends: one chosen at bind may be one that a closed
    // connection to the same server still holds, and connect would then fail.
    const int late = 1;
    setsockopt(descriptor, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // A server that cuts a connection at once may do so before connect has returned: that is a hang-up too.
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
    resetAtConnect = errno == ECONNRESET;
    EXPECT_TRUE(resetAtConnect) << "cannot connect from " << from << ": " << std::strerror(errno);
  }
  ~RawSocket() { close(descriptor); }
  RawSocket(const RawSocket&) = delete;

  void Write(const std::string& bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  /// Sends nothing more, while still reading.
  void EndWriting() { shutdown(descriptor, SHUT_WR); }

  std::string ReadUpTo(const std::string& end) {
    std::string text;
    for (char c = 0; !text.ends_with(end) && read(descriptor, &c, 1) == 1;) text += c;
    return text;
  }

  void Upgrade() {
    Write(
        "GET /api/v1/channel HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    EXPECT_THAT(ReadUpTo("\r\n\r\n"), testing::HasSubstr("101"));
  }

  /// One binary frame of under 126 bytes, with a mask of zeros.
  void WriteMessage(const std::string& text) {
    std::string frame{'\x82', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0};
    Write(frame.append(text));
  }

  /// The start of a binary frame of under 64 KB, with a mask of zeros.
  void BeginMessage(std::uint16_t size, const std::string& start) {
    Write(std::string{'\x82', static_cast<char>(0x80 | 126), static_cast<char>(size >> 8), static_cast<char>(size), 0,
                      0, 0, 0} +
          start);
  }

  /// Registers, opens a channel on the same connection and joins a room of the main lobby, reading nothing more.
  void EnterRandomRoom() {
    Write("POST /api/v1/register HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    ReadUpTo(R"("ticket":)");
    const std::string ticket = ReadUpTo("}}");
    Upgrade();
    WriteMessage(R"({"op":"hello","version":1,"service":"rooms","ticket":)" + ticket.substr(0, ticket.size() - 1));
    WriteMessage(R"({"op":"joinRandom","lobby":"main","filter":"","own":{}})");
  }

  /// Whether the server has sent something that was not read yet.
  bool HasBytes() const {
    pollfd state{.fd = descriptor, .events = POLLIN};
    return poll(&state, 1, 0) == 1 && (state.revents & POLLIN) != 0;
  }

  /// What comes up to and with `end`, read in parts.
  std::string ReadThrough(const std::string& end) {
    std::string text;
    char chunk[4096];
    for (ssize_t got = 0; text.find(end) == text.npos && (got = read(descriptor, chunk, sizeof chunk)) > 0;) {
      text.append(chunk, got);
    }
    return text;
  }

  /// What has come, without waiting for more.
  std::string ReadAvailable() {
    std::string text;
    char chunk[4096];
    for (ssize_t got = 0; HasBytes() && (got = read(descriptor, chunk, sizeof chunk)) > 0;) text.append(chunk, got);
    return text;
  }

  bool WasHungUpOn() const {
    if (resetAtConnect) return true;
    pollfd state{.fd = descriptor, .events = POLLRDHUP};
    return poll(&state, 1, 0) == 1;
  }

 private:
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool resetAtConnect = false;
};

}  // namespace server::test
