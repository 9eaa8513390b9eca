#include "server/transport/listener.h"

#include <fmt/format.h>
#include <thread>

#include "net/transport/address.h"
#include "net/transport/stream.h"
#include "net/wire_constants.h"
#include "server/accounts/backend.h"

namespace server {
namespace {

using namespace net::transport;
using namespace std::chrono_literals;
using beast::bind_front_handler;
namespace wire = net::wire;
using Acceptor = asio::basic_socket_acceptor<Tcp, Socket::executor_type>;

constexpr auto tickInterval = 100ms;
/// How many silence limits a connection gets for its handshake, its next request or its farewell.
constexpr int patienceInSilenceLimits = 4;

struct Services {
  Backend& backend;
  Hub& hub;
  const net::Clock& clock;
  const Log& log;
  net::Millis patience;
};

/// A connection, which is cut when its deadline passes.
struct Line {
  Line(Socket socket, ssl::context* tls) : stream(std::move(socket), tls) {}

  Stream stream;
  std::optional<net::Millis> deadline;
};

/// Kept alive by the hub and by the operations under way.
class ChannelSession final : public Peer, public std::enable_shared_from_this<ChannelSession> {
 public:
  ChannelSession(std::shared_ptr<Line> line, Services& services) : line(std::move(line)), services(services) {
    Configure(socket, wire::maxMessageBytes);
  }

  void Accept(const http::request<http::string_body>& upgrade) {
    socket.async_accept(upgrade, bind_front_handler(&ChannelSession::Opened, shared_from_this()));
  }

  void Send(const Message& message) override {
    if (closing) return;
    backlogBytes += message->size() + 1;
    if (backlogBytes > wire::maxBacklogBytes) {
      services.log("dropped a client that does not read");
      closing = true;
      return line->stream.Abort();
    }
    outbox.push_back(message);
    FlushSoon();
  }

  void Close() override {
    closing = true;
    line->deadline = services.clock.Now() + services.patience;
    FlushSoon();
  }

 private:
  void Opened(Failure failure) {
    if (failure) return;
    // From here on the hub watches for silence.
    line->deadline.reset();
    Failure gone;
    services.hub.Opened(shared_from_this(), line->stream.next_layer().remote_endpoint(gone).address().to_string());
    ReadNext();
  }

  void ReadNext() { socket.async_read(buffer, bind_front_handler(&ChannelSession::Received, shared_from_this())); }

  void Received(Failure failure, std::size_t) {
    if (failure) {
      line->stream.Abort();
      return services.hub.Closed(*this);
    }
    ConsumeMessage(buffer, [&](std::string_view text) { services.hub.Received(*this, text); });
    ReadNext();
  }

  /// Waits for the other work that is ready, so that all it has for this peer goes out in one system call.
  void FlushSoon() {
    if (std::exchange(flushing, true)) return;
    asio::post(socket.get_executor(), bind_front_handler(&ChannelSession::Flush, shared_from_this()));
  }

  void Flush() {
    if (outbox.empty() && closing) {
      return socket.async_close(beast::websocket::normal, [self = shared_from_this()](Failure) {});
    }
    flushing = !outbox.empty();
    if (!flushing) return;
    gathered.reserve(backlogBytes);
    for (const Message& message : outbox) gathered.append(*message).push_back(wire::messageSeparator);
    outbox.clear();
    socket.async_write(asio::buffer(gathered), bind_front_handler(&ChannelSession::Flushed, shared_from_this()));
  }

  void Flushed(Failure failure, std::size_t) {
    if (failure) return line->stream.Abort();
    backlogBytes -= gathered.size();
    std::string().swap(gathered);
    Flush();
  }

  const std::shared_ptr<Line> line;
  Services& services;
  WebSocket socket{line->stream};
  beast::flat_buffer buffer;
  std::vector<Message> outbox;
  std::string gathered;
  std::size_t backlogBytes = 0;
  bool flushing = false;
  bool closing = false;
};

/// Answers one request after another, or hands the line over to a channel. Kept alive by the operation under way.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(std::shared_ptr<Line> line, Services& services) : line(std::move(line)), services(services) {}

  void Begin() {
    Failure gone;
    address = line->stream.next_layer().remote_endpoint(gone).address().to_string();
    line->deadline = services.clock.Now() + services.patience;
    line->stream.Handshake(ssl::stream_base::server, std::bind_front(&HttpSession::ReadNext, shared_from_this()));
  }

 private:
  void ReadNext(Failure failure) {
    if (failure) return;
    line->deadline = services.clock.Now() + services.patience;
    parser.emplace();
    parser->body_limit(wire::maxMessageBytes);
    http::async_read(line->stream, buffer, *parser, bind_front_handler(&HttpSession::Received, shared_from_this()));
  }

  void Received(Failure failure, std::size_t) {
    if (failure) return;
    auto& request = parser->get();
    if (beast::websocket::is_upgrade(request) && request.target() == wire::channelTarget) {
      return std::make_shared<ChannelSession>(line, services)->Accept(request);
    }
    constexpr std::string_view prefix = wire::ticketPrefix;
    const std::string_view authorization = request[http::field::authorization];
    net::Request asked{.target = std::string(request.target()), .body = std::move(request.body())};
    if (authorization.starts_with(prefix)) asked.ticket = authorization.substr(prefix.size());

    line->deadline = services.clock.Now() + services.patience;
    auto respond = [self = shared_from_this(), executor = line->stream.get_executor()](net::Response answer) {
      asio::post(executor, bind_front_handler(&HttpSession::Respond, self, std::move(answer)));
    };
    services.backend.Handle(std::move(asked), address, std::move(respond));
  }

  void Respond(net::Response answer) {
    const auto& request = parser->get();
    response = {http::int_to_status(answer.status), request.version(), std::move(answer.body)};
    response.set(http::field::content_type,
                 request.target() == wire::dateTarget ? "text/javascript" : "application/json");
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    http::async_write(line->stream, response, [self = shared_from_this()](Failure failure, std::size_t) {
      if (self->response.keep_alive()) self->ReadNext(failure);
    });
  }

  const std::shared_ptr<Line> line;
  Services& services;
  std::string address;
  /// The parser's own limits do not cover the headers and trailers of a chunked body.
  beast::flat_buffer buffer{wire::maxMessageBytes};
  std::optional<http::request_parser<http::string_body>> parser;
  http::response<http::string_body> response;
};

std::optional<ssl::context> ServingContext(const NetworkServerOptions& options) {
  if (options.certificateFile.empty() && options.keyFile.empty()) return std::nullopt;
  ssl::context context(ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  Failure failure;
  if (context.use_certificate_chain_file(options.certificateFile.string(), failure)) {
    throw std::runtime_error("cannot read a certificate from " + options.certificateFile.string());
  }
  context.use_private_key_file(options.keyFile.string(), ssl::context::pem, failure);
  if (failure || SSL_CTX_check_private_key(context.native_handle()) != 1) {
    throw std::runtime_error("cannot read the certificate's key from " + options.keyFile.string());
  }
  return context;
}

}  // namespace

class Listener::Port {
 public:
  Port(const NetworkServerOptions& options, const net::Clock& clock)
      : options(options), clock(clock), tls(ServingContext(options)) {
    auto address = Address::Parse(options.listen);
    if (!address) throw std::runtime_error(options.listen + " is not of the form HOST:PORT");
    try {
      const auto endpoints = Tcp::resolver(io).resolve(address->host, std::to_string(address->port));
      acceptor = Acceptor(io, endpoints.begin()->endpoint());
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error(fmt::format("cannot listen on {}: {}", options.listen, error.code().message()));
    }
    KeepFromChildren(acceptor.native_handle());
    address->port = acceptor.local_endpoint().port();
    url = (tls ? "https://" : "http://") + address->Text();
  }

  void Start(Backend& backend, Hub& hub) {
    services.emplace(backend, hub, clock, options.log, options.silenceLimit * patienceInSilenceLimits);
    Tick();
    thread = std::thread([this] { Run(); });
  }

  void Stop() {
    io.stop();
    if (thread.joinable()) thread.join();
  }

  const std::string& Url() const { return url; }

 private:
  void Run() {
    while (!io.stopped()) {
      try {
        io.run();
      } catch (const std::exception& fault) {
        options.log(fmt::format("a connection failed: {}", fault.what()));
      }
    }
  }

  /// After a failure, such as too many open files, the next tick tries again.
  void AcceptNext() {
    accepting = true;
    acceptor.async_accept([this](Failure failure, Socket socket) {
      accepting = false;
      if (failure) return;
      AcceptNext();
      const auto line = std::make_shared<Line>(std::move(socket), tls ? &*tls : nullptr);
      lines.push_back(line);
      std::make_shared<HttpSession>(line, *services)->Begin();
    });
  }

  void Tick() {
    timer.expires_after(tickInterval);
    timer.async_wait([this](Failure) { Tick(); });
    if (!accepting) AcceptNext();
    const net::Millis now = clock.Now();
    std::erase_if(lines, [&](const std::weak_ptr<Line>& weak) {
      const auto line = weak.lock();
      if (line && line->deadline && now >= *line->deadline) line->stream.Abort();
      return !line;
    });
    services->hub.Tick();
  }

  const NetworkServerOptions options;
  const net::Clock& clock;
  std::optional<ssl::context> tls;
  std::optional<Services> services;
  asio::io_context io{1};
  Acceptor acceptor{io};
  asio::steady_timer timer{io};
  std::vector<std::weak_ptr<Line>> lines;
  std::string url;
  bool accepting = false;
  std::thread thread;
};

Listener::Listener(const NetworkServerOptions& options, const net::Clock& clock)
    : port(std::make_unique<Port>(options, clock)) {}

Listener::~Listener() = default;

const std::string& Listener::Url() const { return port->Url(); }

void Listener::Start(Backend& backend, Hub& hub) { port->Start(backend, hub); }

void Listener::Stop() { port->Stop(); }

}  // namespace server
