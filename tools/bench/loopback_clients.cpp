#include "loopback_clients.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <mutex>
#include <unordered_set>

#include "net/wire_constants.h"

namespace bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;

/// The sockets that are open, so that `HangUpAll` can wake whoever waits on one.
struct Switchboard {
  std::mutex mutex;
  std::unordered_set<int> open;
  bool hungUp = false;
};

Switchboard& Lines() {
  static Switchboard lines;
  return lines;
}

void Track(int socket) {
  auto& lines = Lines();
  const std::lock_guard lock(lines.mutex);
  lines.open.insert(socket);
  if (lines.hungUp) shutdown(socket, SHUT_RDWR);
}

void Untrack(int socket) {
  auto& lines = Lines();
  const std::lock_guard lock(lines.mutex);
  lines.open.erase(socket);
}

sockaddr_in AddressOf(const std::string& host, int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) throw std::runtime_error("not an address: " + host);
  return address;
}

bool Connect(int socket, const std::string& source, int port, std::chrono::milliseconds patience) {
  const int yes = 1;
  setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  const sockaddr_in from = AddressOf(source, 0);
  const sockaddr_in to = AddressOf("127.0.0.1", port);
  if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) return false;
  if (connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) return false;
  pollfd writable{.fd = socket, .events = POLLOUT};
  int error = 0;
  socklen_t size = sizeof error;
  return poll(&writable, 1, static_cast<int>(patience.count())) == 1 &&
         getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

/// An asio socket over a descriptor from `Dial`.
struct Adopted {
  explicit Adopted(int descriptor) : socket(Io()) {
    if (descriptor < 0) throw std::runtime_error("cannot connect");
    socket.assign(Tcp::v4(), descriptor);
  }
  ~Adopted() { CloseSocket(socket.release()); }

  /// Blocking operations never run it, so every thread may share it.
  static asio::io_context& Io() {
    static asio::io_context io;
    return io;
  }

  Tcp::socket socket;
};

}  // namespace

std::string HostAddress(int index) { return fmt::format("127.0.{}.{}", (index + 1) / 256, (index + 1) % 256); }

void HangUpAll() {
  auto& lines = Lines();
  const std::lock_guard lock(lines.mutex);
  lines.hungUp = true;
  for (const int socket : lines.open) shutdown(socket, SHUT_RDWR);
}

void ResumeDialing() {
  auto& lines = Lines();
  const std::lock_guard lock(lines.mutex);
  lines.hungUp = false;
}

int Dial(const std::string& source, int port, std::chrono::milliseconds patience) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  Track(socket);
  if (!Connect(socket, source, port, patience)) {
    CloseSocket(socket);
    return -1;
  }
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
  return socket;
}

void CloseSocket(int socket) {
  const linger reset{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  Untrack(socket);
  close(socket);
}

struct HttpClient::Connection : Adopted {
  using Adopted::Adopted;
  beast::flat_buffer buffer;
};

HttpClient::HttpClient(std::string source, int port) : source(std::move(source)), port(port) {}
HttpClient::~HttpClient() = default;

Answer HttpClient::Call(const std::string& operation, const Json& arguments, const std::string& ticket) {
  http::request<http::string_body> request(http::verb::post, net::wire::operationPrefix + operation, 11);
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::content_type, "application/json");
  if (!ticket.empty()) request.set(http::field::authorization, net::wire::ticketPrefix + ticket);
  request.body() = arguments.dump();
  request.prepare_payload();
  // A connection that the server has closed for idleness fails once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (!connection) connection = std::make_unique<Connection>(Dial(source, port));
      http::write(connection->socket, request);
      http::response<http::string_body> response;
      http::read(connection->socket, connection->buffer, response);
      Answer answer{static_cast<int>(response.result_int()), Json::parse(response.body(), nullptr, false)};
      if (!response.keep_alive()) connection.reset();
      return answer;
    } catch (const std::exception&) {
      connection.reset();
    }
  }
  return {};
}

std::string HttpClient::Register() {
  const Answer answer = Call("register", Json::object());
  return answer.Ok() ? answer.Result().value("ticket", "") : "";
}

std::string Accounts::Next() {
  if (std::string ticket = http.Register(); !ticket.empty()) return tickets.emplace_back(std::move(ticket));
  return tickets.empty() ? "" : tickets[next++ % tickets.size()];
}

struct Channel::Socket : Adopted {
  explicit Socket(int descriptor) : Adopted(descriptor), stream(socket) {}
  beast::websocket::stream<Tcp::socket&> stream;
  beast::flat_buffer buffer;
};

Channel::Channel(const std::string& source, int port, const std::string& ticket, const std::string& service)
    : socket(std::make_unique<Socket>(Dial(source, port))) {
  socket->stream.handshake("127.0.0.1", net::wire::channelTarget);
  Send({{"op", "hello"}, {"version", net::wire::protocolVersion}, {"service", service}, {"ticket", ticket}});
  Await("welcome");
}

Channel::~Channel() = default;

void Channel::Send(const Json& message) { SendText(message.dump()); }

void Channel::SendText(std::string_view text) { socket->stream.write(asio::buffer(text)); }

Json Channel::Receive() {
  while (received.empty()) {
    socket->stream.read(socket->buffer);
    const std::string_view text(static_cast<const char*>(socket->buffer.data().data()), socket->buffer.size());
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find(net::wire::messageSeparator, start), text.size());
      received.push_back(Json::parse(text.substr(start, end - start)));
      start = end + 1;
    }
    socket->buffer.clear();
  }
  Json message = std::move(received.front());
  received.pop_front();
  return message;
}

void Channel::SkipTo(std::string_view op) {
  const std::string wanted = fmt::format(R"("op":"{}")", op);
  for (; !received.empty(); received.pop_front()) {
    if (received.front().value("op", "") == op) {
      received.pop_front();
      return;
    }
  }
  for (;;) {
    socket->stream.read(socket->buffer);
    const std::string_view text(static_cast<const char*>(socket->buffer.data().data()), socket->buffer.size());
    const bool found = text.find(wanted) != std::string_view::npos;
    if (text.find(R"("op":"goodbye")") != std::string_view::npos) throw std::runtime_error("dropped");
    socket->buffer.clear();
    if (found) return;
  }
}

Json Channel::Await(std::string_view op, std::string_view orElse) {
  for (;;) {
    Json message = Receive();
    const std::string name = message.value("op", "");
    if (name == op || (!orElse.empty() && name == orElse)) return message;
    if (name == "goodbye") throw std::runtime_error(fmt::format("dropped, cause {}", message.value("cause", -1)));
  }
}

}  // namespace bench
