/*
 * Fetches pages from a small server on the local machine and checks what the web probe makes of
 * the status and the body. Each case starts its own server, whose thread accepts one connection,
 * answers and ends.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "engine/platform/file_descriptor.h"
#include "game/core/utilites_web.h"

namespace game {
namespace {

/// Gives one answer to the first request on a loopback port.
class OnePageServer {
 public:
  explicit OnePageServer(std::string answer) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = _listener.Get();
    // The port is left at zero, so bind picks a free one, and getsockname writes it into the
    // address for the URL.
    if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size)) {
      throw std::runtime_error("Cannot listen");
    }
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    _thread = std::jthread([listener, answer] {
      const engine::FileDescriptor client(accept(listener, nullptr, nullptr));
      std::array<char, 4096> request;
      if (recv(client.Get(), request.data(), request.size(), 0) > 0) {
        send(client.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
      }
    });
  }
  // Wakes a thread still waiting in accept; without this, joining it would hang when no request
  // ever came.
  ~OnePageServer() { shutdown(_listener.Get(), SHUT_RDWR); }

  std::string url;

 private:
  engine::FileDescriptor _listener{socket(AF_INET, SOCK_STREAM, 0)};
  // Declared last and so joined first, while the listening socket is still open.
  std::jthread _thread;
};

TEST(WebProbe, GivesEightyBytesOfAPageThatIsThere) {
  // Statuses up to 298 give a page, and 299 already gives none. Five letters are filled with 75
  // zero bytes to make 80, and 500 are cut to 80.
  const std::tuple<int, std::string, std::string> cases[] = {
      {200, "hello", "hello" + std::string(75, '\0')},
      {298, std::string(500, 'x'), std::string(80, 'x')},
      {299, "hello", ""},
      {404, "missing", ""},
  };
  for (const auto& [status, body, expected] : cases) {
    const OnePageServer server(
        fmt::format("HTTP/1.1 {} Any\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    EXPECT_EQ(Utilites::GetHtmlFromUri(server.url), expected) << status;
  }
}

}  // namespace
}  // namespace game
