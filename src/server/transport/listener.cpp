#include "server/transport/listener.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sys/socket.h>
#include <csignal>
#include <future>
#include <thread>

#include "net/transport/address.h"
#include "net/transport/stream.h"
#include "net/wire.h"
#include "net/wire_constants.h"
#include "server/accounts/backend.h"
#include "server/accounts/fair_queue.h"
#include "server/transport/accepting.h"
#include "server/transport/channel_session.h"
#include "server/transport/disposal.h"
#include "server/transport/graveyard.h"
#include "server/transport/handshakes.h"
#include "server/transport/hosts.h"
#include "server/transport/line.h"
#include "server/transport/services.h"

namespace server {
namespace {

using namespace net::transport;
using namespace std::chrono_literals;
using beast::bind_front_handler;
namespace wire = net::wire;
using Acceptor = asio::basic_socket_acceptor<Tcp, Socket::executor_type>;

constexpr auto tickInterval = 100ms;
/// The niceness that the parsers add, as the network thread must never wait for them.
constexpr int belowTheNetworkThread = 5;

/// Answers one request after another, or hands the line over to a channel. Kept alive by the operation under way.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(std::shared_ptr<Line> line, Services& services) : line(std::move(line)), services(services) {}

  void Begin() {
    line->deadline = services.clock.Now() + services.patience;
    line->Expect(services.budgets.headerTime);
    line->stream.Handshake(ssl::stream_base::server, [self = shared_from_this()](Failure failure) {
      if (failure || !self->services.handshakes) return self->ReadNext(failure);
      self->services.handshakes->Begin(self->line, std::bind_front(&HttpSession::ReadNext, self));
    });
  }

 private:
  void ReadNext(Failure failure) {
    if (failure) return;
    line->Hold(Connection::Bytes::Pending, 0);
    line->deadline = services.clock.Now() + services.patience;
    line->Expect(services.budgets.headerTime);
    parser.emplace();
    parser->body_limit(wire::maxMessageBytes);
    ReadSome();
  }

  /// Part by part, so that the body counts as it arrives, and its length once the headers are in.
  void ReadSome() {
    line->ReadWhenAllowed([self = shared_from_this()] {
      http::async_read_some(self->line->stream, self->buffer, *self->parser,
                            bind_front_handler(&HttpSession::Arrived, self));
    });
  }

  void Arrived(Failure failure, std::size_t bytes) {
    if (failure) return;
    line->Received(bytes, parser->is_done() ? 1 : 0);
    if (parser->is_done()) {
      // A request holds its bytes until it is answered, as it may wait behind others for the disk.
      if (auto refusal = line->Hold(Connection::Bytes::Pending, parser->get().body().size())) {
        return Refuse(std::move(*refusal));
      }
      return Received();
    }
    const bool headersJustIn = parser->is_header_done() && !bodyExpected;
    bodyExpected = parser->is_header_done();
    // What the headers announce is held from the start, so that it is refused before it comes.
    if (headersJustIn) announced = parser->content_length().value_or(0);
    const std::size_t held = buffer.size() + parser->get().body().size();
    if (auto refusal = line->Hold(Connection::Bytes::Pending, std::max<std::size_t>(held, announced))) {
      if (headersJustIn) return Refuse(std::move(*refusal));
      return line->Cut();
    }
    if (headersJustIn) line->Expect(services.budgets.bodyTime);
    ReadSome();
  }

  /// Answered at once, and the connection closed, as what may follow is not read.
  void Refuse(net::Error error) {
    parser->get().keep_alive(false);
    Respond({static_cast<int>(http::status::too_many_requests), wire::Print({{"error", error}})});
  }

  void Received() {
    bodyExpected = false;
    announced = 0;
    line->cutAt.reset();
    auto& request = parser->get();
    if (beast::websocket::is_upgrade(request) && request.target() == wire::channelTarget) {
      line->Hold(Connection::Bytes::Pending, 0);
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
    services.backend.Handle(std::move(asked), line->Address(), std::move(respond));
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
  bool bodyExpected = false;
  std::size_t announced = 0;
  /// The parser's own limits do not cover the headers and trailers of a chunked body.
  beast::flat_buffer buffer{wire::maxMessageBytes};
  std::optional<http::request_parser<http::string_body>> parser;
  http::response<http::string_body> response;
};

std::optional<ssl::context> ServingContext(const NetworkServerOptions& options) {
  if (options.certificateFile.empty() && options.keyFile.empty()) return std::nullopt;
  ssl::context context(ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  // The client picks the key exchange among these, so a stranger picks the costliest: the larger curves cost twenty to
  // thirty times as much and, whatever the system's settings prefer, are not offered. A client that sent a share for
  // one of them is asked once for another.
  if (SSL_CTX_set1_groups_list(context.native_handle(), "X25519:P-256") != 1) {
    throw std::runtime_error("this TLS library offers neither X25519 nor P-256");
  }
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

/// TLS speaks straight on the sockets, where a write to a peer that has gone raises SIGPIPE, which ends a process that
/// does not ignore it. The threads made while this lives keep the signal blocked, so that such a write fails instead.
class PipeSignalBlocked {
 public:
  PipeSignalBlocked() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
  }
  ~PipeSignalBlocked() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
  PipeSignalBlocked(const PipeSignalBlocked&) = delete;

 private:
  sigset_t before;
};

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
    // The accepting threads take what waits until nothing does.
    acceptor.non_blocking(true);
    address->port = acceptor.local_endpoint().port();
    url = (tls ? "https://" : "http://") + address->Text();
  }

  void Start(Backend& backend, Hub& hub) {
    const PipeSignalBlocked inTheThreadsMadeHere;
    if (tls) handshakes.emplace(*tls, options.budgets, clock, options.log, options.watchHandshakes, disposal);
    parsers.emplace(options.budgets.parseThreads, belowTheNetworkThread, options.watchParsing);
    services.emplace(backend, hub, clock, options.log, options.silenceLimit * patienceInSilenceLimits, options.budgets,
                     handshakes ? &*handshakes : nullptr, *parsers);
    Tick();
    thread = std::thread([this] { Run(); });
    accepting.emplace(acceptor.native_handle(), options.budgets.acceptingThreads, hosts,
                      std::bind_front(&Port::HandOver, this), std::bind_front(&Port::MakeRoom, this));
  }

  void Stop() {
    // First, as it hands over to the network thread, which makes room for it.
    accepting.reset();
    io.stop();
    if (thread.joinable()) thread.join();
  }

  ~Port() {
    accepting.reset();
    hosts.Stop();
    graveyard.Close();
    disposal->Close();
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

  /// On an accepting thread, which has counted the connection against its address's rate already.
  void HandOver(Accepted accepted) {
    asio::post(io, [this, accepted = std::move(accepted)]() mutable { Admit(std::move(accepted)); });
  }

  /// Out of descriptors, a connection of the address that holds most is cut.
  std::future<bool> MakeRoom() {
    std::packaged_task<bool()> cut([this] { return hosts.MakeRoom(); });
    auto made = cut.get_future();
    asio::post(io, std::move(cut));
    return made;
  }

  void Admit(Accepted accepted) {
    Socket socket(io);
    Failure failure;
    socket.assign(accepted.remote.protocol(), accepted.Descriptor(), failure);
    if (failure) return;
    accepted.Release();
    const auto line = graveyard.Keep(new Line(std::move(socket), std::move(accepted.address), hosts));
    // The newest from an address over its budget goes at once.
    if (!line->Admitted()) return line->Cut();
    lines.push_back(line);
    graveyard.Keep(new HttpSession(line, *services))->Begin();
  }

  void Tick() {
    timer.expires_after(tickInterval);
    timer.async_wait([this](Failure) { Tick(); });
    const net::Millis now = clock.Now();
    const auto realNow = RealTime::now();
    std::erase_if(lines, [&](const std::weak_ptr<Line>& weak) {
      const auto line = weak.lock();
      if (line && line->Overdue(now, realNow)) line->Cut();
      return !line;
    });
    services->turns.Take("the hub's sweep", [&] { services->hub.Tick(); });
    // After the sweep, which takes what is held back for what came.
    hosts.Tick();
  }

  const NetworkServerOptions options;
  const net::Clock& clock;
  std::optional<ssl::context> tls;
  std::optional<Services> services;
  Hosts hosts{options.budgets, clock, options.log};
  /// Below the network thread, which must never wait for it.
  const std::shared_ptr<Disposal> disposal = std::make_shared<Disposal>(belowTheNetworkThread);
  /// Before the context, as what it holds may end with it.
  Graveyard graveyard{io, disposal};
  asio::io_context io{1};
  Acceptor acceptor{io};
  asio::steady_timer timer{io};
  /// After the context, so that its steps under way end while what they hand back can still be posted.
  std::optional<Handshakes> handshakes;
  std::optional<FairQueue> parsers;
  std::vector<std::weak_ptr<Line>> lines;
  std::string url;
  std::thread thread;
  /// Last, as what it hands over uses all the above.
  std::optional<Accepting> accepting;
};

Listener::Listener(const NetworkServerOptions& options, const net::Clock& clock)
    : port(std::make_unique<Port>(options, clock)) {}

Listener::~Listener() = default;

const std::string& Listener::Url() const { return port->Url(); }

void Listener::Start(Backend& backend, Hub& hub) { port->Start(backend, hub); }

void Listener::Stop() { port->Stop(); }

}  // namespace server
