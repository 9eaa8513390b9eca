/*
 * Runs HTTP requests and WebSocket channels to one server on a single background thread. Callers
 * only post work to the `io_context`; connections are dialled, read and written by handlers on
 * that thread, so their state and the pool of idle connections need no lock. A request takes a
 * fresh idle connection or dials a new one, and the connection returns to the pool after a
 * complete answer that allows reuse. A channel gets a connection of its own, which the caller
 * reaches through a handle whose destruction starts the closing. Pending handlers hold shared
 * pointers, so a connection can outlive whoever asked for it.
 */
#include "net/network_link.h"

#include <poll.h>
#include <deque>

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <future>

#include "net/transport/address.h"
#include "net/transport/stream.h"
#include "net/wire_constants.h"

namespace net {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using beast::bind_front_handler;
using RealTime = std::chrono::steady_clock;

// The client has its own time-outs, on its own clock. These only free what it has given up on.
constexpr auto abandonAfter = 30s;
// Limits both a channel's closing and the wait in the link's destructor.
constexpr auto longestFarewell = 250ms;
/// Well below the time after which the server hangs up on an idle connection.
constexpr auto longestReuse = 15s;
// Beast writes a version as major times ten plus minor, so 11 is HTTP/1.1.
constexpr int httpVersion = 11;

// Where to connect and how: without `tls` the stream is plain, and without `source` the system
// picks the local address.
struct Destination {
  Address address;
  std::optional<ssl::context> tls;
  std::optional<asio::ip::address> source;
};

// A given file replaces the system's authorities rather than adding to them. Verification of the
// peer is on in both cases.
ssl::context TrustingContext(const std::filesystem::path& caFile) {
  ssl::context context(ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  context.set_verify_mode(ssl::verify_peer);
  Failure failure;
  if (caFile.empty()) {
    context.set_default_verify_paths();
  } else if (context.load_verify_file(caFile.string(), failure)) {
    throw std::runtime_error("cannot read a certificate from " + caFile.string());
  }
  return context;
}

Destination DestinationOfUrl(const NetworkOptions& options) {
  constexpr std::string_view secureScheme = "https://";
  constexpr std::string_view plainScheme = "http://";
  std::string_view url = options.url;
  if (url.ends_with('/')) url.remove_suffix(1);
  const bool secure = url.starts_with(secureScheme);
  std::optional<Address> address;
  if (secure) address = Address::Parse(url.substr(secureScheme.size()), 443);
  if (url.starts_with(plainScheme)) address = Address::Parse(url.substr(plainScheme.size()), 80);
  if (!address) throw std::runtime_error(options.url + " is not of the form https://HOST:PORT or http://HOST:PORT");
  if (secure) return {*address, TrustingContext(options.caFile)};
  // Plain HTTP would show tickets to the network, so beyond loopback it has to be allowed
  // explicitly.
  if (!address->IsLoopback() && !options.insecure) {
    throw std::runtime_error(options.url + " is not encrypted: use https://, or allow it with --insecure");
  }
  return {*address};
}

Destination DestinationOf(const NetworkOptions& options) {
  Destination destination = DestinationOfUrl(options);
  // `make_address` takes numeric addresses only and throws on anything else.
  if (!options.source.empty()) destination.source = asio::ip::make_address(options.source);
  return destination;
}

/// A connection to the server. It is kept alive by the operations under way on it, all on the link's thread.
class Dialer : public std::enable_shared_from_this<Dialer> {
 protected:
  Dialer(asio::io_context& io, Destination& destination)
      : address(destination.address),
        source(destination.source),
        stream(Socket(io), destination.tls ? &*destination.tls : nullptr),
        resolver(io),
        timer(io) {}

  // The argument serves only to deduce the type: `Shared(this)` in a derived class gives a pointer
  // to that class, sharing ownership with all others.
  template <class Derived>
  std::shared_ptr<Derived> Shared(Derived*) {
    return std::static_pointer_cast<Derived>(shared_from_this());
  }

  /// `done` keeps this object alive.
  void Dial(std::function<void(Failure)> done) {
    // Verifying the chain alone would accept a valid certificate of another host, so the name is
    // checked too. The server name extension is left out for numeric addresses, as TLS allows only
    // host names there.
    if (auto* tls = stream.Tls()) {
      tls->set_verify_callback(ssl::host_name_verification(address.host));
      if (!address.IsNumeric()) SSL_set_tlsext_host_name(tls->native_handle(), address.host.c_str());
    }
    const auto connected = [this, done](Failure failure, const Tcp::endpoint&) {
      if (failure) return done(failure);
      stream.Handshake(ssl::stream_base::client, done);
    };
    const auto resolved = [this, done, connected](Failure failure, const Tcp::resolver::results_type& endpoints) {
      // The timer may fire while the name is still being looked up, before there is a connection
      // to abort. Without the test of `aborted`, dialling would go on after its time had run out.
      if (failure || aborted) return done(asio::error::host_not_found);
      // Without a source address the endpoints are tried in turn until one connects. With one, the
      // socket must be opened and bound by hand first, and only the first endpoint is tried.
      if (!source) return asio::async_connect(stream.next_layer(), endpoints, connected);
      const Tcp::endpoint endpoint = *endpoints.begin();
      auto& socket = stream.next_layer();
      socket.open(endpoint.protocol(), failure);
      // Port 0 lets the system choose a free local port.
      if (!failure) socket.bind({*source, 0}, failure);
      if (failure) return done(failure);
      socket.async_connect(endpoint, [connected, endpoint](Failure result) { connected(result, endpoint); });
    };
    resolver.async_resolve(address.host, std::to_string(address.port), resolved);
  }

  // Setting a new expiry cancels the wait before it, so the latest call decides. The timer holds
  // only a weak pointer and therefore does not keep a finished connection alive.
  void AbortAfter(RealTime::duration time) {
    timer.expires_after(time);
    timer.async_wait([weak = weak_from_this()](Failure cancelled) {
      if (const auto self = weak.lock(); self && !cancelled) self->Abort();
    });
  }

  // The flag is never cleared: it stops a `Dial` that is still resolving and keeps `IsFresh` from
  // passing this connection again.
  void Abort() {
    aborted = true;
    stream.Abort();
  }

  const Address address;
  const std::optional<asio::ip::address> source;
  Stream stream;
  Tcp::resolver resolver;
  asio::steady_timer timer;
  bool aborted = false;
};

/// Carries one request after another, and waits in `idle` between them.
class HttpConnection final : public Dialer {
 public:
  using Pool = std::vector<std::shared_ptr<HttpConnection>>;

  HttpConnection(asio::io_context& io, Destination& destination, Pool& idle) : Dialer(io, destination), idle(idle) {}

  /// A request is never sent twice, so one must not go into a connection that the server has ended: anything to read
  /// on an idle connection is that end.
  bool IsFresh() {
    // With a time-out of 0 `poll` returns at once. Only a result of 0, meaning nothing to read and
    // no error, counts as fresh.
    pollfd readable{.fd = stream.next_layer().native_handle(), .events = POLLIN};
    return !aborted && RealTime::now() - idleSince < longestReuse && poll(&readable, 1, 0) == 0;
  }

  void Ask(Request asked, Link::ResponseHandler handler) {
    onResponse = std::move(handler);
    // The body alone decides the method, so a POST without arguments still has to bring some text.
    request = {asked.body.empty() ? http::verb::get : http::verb::post, asked.target, httpVersion};
    request.set(http::field::host, address.Text());
    if (!asked.body.empty()) request.set(http::field::content_type, "application/json");
    if (!asked.ticket.empty()) request.set(http::field::authorization, wire::ticketPrefix + asked.ticket);
    request.body() = std::move(asked.body);
    request.prepare_payload();
    AbortAfter(abandonAfter);
    // An open socket means that this connection came from the pool and has its handshake behind
    // it, so it can write straight away.
    if (stream.next_layer().is_open()) return Write({});
    Dial(std::bind_front(&HttpConnection::Write, Shared(this)));
  }

 private:
  void Write(Failure failure) {
    if (failure) return Fail();
    http::async_write(stream, request, bind_front_handler(&HttpConnection::Read, Shared(this)));
  }

  void Read(Failure failure, std::size_t) {
    if (failure) return Fail();
    // The message still holds the previous answer when the connection is reused, so it is emptied
    // before the next is read into it.
    response = {};
    http::async_read(stream, buffer, response, bind_front_handler(&HttpConnection::Finish, Shared(this)));
  }

  void Finish(Failure failure, std::size_t) {
    if (failure) return Fail();
    // Otherwise the time limit of this request would go on running and abort the connection while
    // it is idle or serving another.
    timer.cancel();
    idleSince = RealTime::now();
    // The pool's pointer keeps the connection alive between requests. If it is not added, it goes
    // away with its last handler.
    if (response.keep_alive()) idle.push_back(Shared(this));
    // Taking the handler out of the member frees what it captured, which an idle connection would
    // otherwise hold on to.
    std::exchange(onResponse, nullptr)({static_cast<int>(response.result_int()), std::move(response.body())});
  }

  // Leaves the status at its default, `unreachable`. A refused connection gives an empty body, and
  // only a failed certificate check gives a reason. The connection does not return to the pool.
  void Fail() {
    const bool untrusted = stream.Tls() && SSL_get_verify_result(stream.Tls()->native_handle()) != X509_V_OK;
    onResponse({.body = untrusted ? "The server's certificate cannot be trusted" : ""});
  }

  // The link's own pool, touched only on the link's thread.
  Pool& idle;
  Link::ResponseHandler onResponse;
  http::request<http::string_body> request;
  http::response<http::string_body> response;
  beast::flat_buffer buffer;
  RealTime::time_point idleSince;
};

// One WebSocket with a queue of outgoing messages. Reading and writing run side by side, each with
// at most one operation under way.
class ChannelConnection final : public Dialer {
 public:
  ChannelConnection(asio::io_context& io, Destination& destination, ChannelHandlers handlers)
      : Dialer(io, destination), handlers(std::move(handlers)) {
    Configure(socket, wire::maxBacklogBytes);
  }

  void Open() { Dial(std::bind_front(&ChannelConnection::Upgrade, Shared(this))); }

  // Before the handshake is done `mayWrite` is false, so the message just waits in `outbox` until
  // `Opened` starts the writing.
  void Send(std::string message) {
    outbox.push_back(std::move(message));
    WriteNext();
  }

  // Messages already queued still go out first, as `WriteNext` closes only on an empty `outbox`.
  // The timer cuts this short if the server does not keep up.
  void Close() {
    closing = true;
    AbortAfter(longestFarewell);
    WriteNext();
  }

 private:
  void Upgrade(Failure failure) {
    if (failure) return handlers.onClosed();
    socket.async_handshake(address.Text(), wire::channelTarget,
                           bind_front_handler(&ChannelConnection::Opened, Shared(this)));
  }

  void Opened(Failure failure) {
    if (failure) return handlers.onClosed();
    mayWrite = true;
    WriteNext();
    ReadNext();
  }

  void ReadNext() { socket.async_read(buffer, bind_front_handler(&ChannelConnection::Received, Shared(this))); }

  // No new read is started after a failure, so `onClosed` is the last call to the handlers.
  void Received(Failure failure, std::size_t) {
    if (failure) {
      Abort();
      return handlers.onClosed();
    }
    ConsumeMessage(buffer, [&](std::string_view gathered) {
      // One frame may carry several messages. With S as the separator, `aSb` gives `a`, then `b`:
      // the first round removes two characters, and the second finds no separator and takes the
      // rest. A separator at the very end adds no empty message.
      while (!gathered.empty()) {
        const auto end = std::min(gathered.find(wire::messageSeparator), gathered.size());
        handlers.onMessage(gathered.substr(0, end));
        gathered.remove_prefix(std::min(end + 1, gathered.size()));
      }
    });
    ReadNext();
  }

  // `mayWrite` is false while a write is under way, since a WebSocket stream allows one at a time.
  // It also stays false once closing has begun, so that nothing is written after the close and it
  // is started only once.
  void WriteNext() {
    if (!mayWrite || (outbox.empty() && !closing)) return;
    mayWrite = false;
    if (outbox.empty()) return socket.async_close(beast::websocket::normal, [self = Shared(this)](Failure) {});
    // The buffer only refers to the string, which must stay at the front of `outbox` until
    // `Written` removes it. Adding to the end of a deque does not move it.
    socket.async_write(asio::buffer(outbox.front()), bind_front_handler(&ChannelConnection::Written, Shared(this)));
  }

  void Written(Failure failure, std::size_t) {
    // Does not call `onClosed` here: once the channel is open, `Received` alone reports the end.
    if (failure) return Abort();
    outbox.pop_front();
    mayWrite = true;
    WriteNext();
  }

  const ChannelHandlers handlers;
  WebSocket socket{stream};
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  bool mayWrite = false;
  bool closing = false;
};

/// The caller's handle: it passes everything to the link's thread.
class NetworkChannel final : public Channel {
 public:
  NetworkChannel(asio::io_context& io, std::shared_ptr<ChannelConnection> connection)
      : io(io), connection(std::move(connection)) {
    // Needs `this->`, as the parameter of the same name has been moved from.
    asio::post(io, std::bind_front(&ChannelConnection::Open, this->connection));
  }

  // Posted after all earlier sends, so the one thread runs it after them.
  ~NetworkChannel() override { asio::post(io, std::bind_front(&ChannelConnection::Close, std::move(connection))); }

  void Send(std::string message) override {
    asio::post(io, bind_front_handler(&ChannelConnection::Send, connection, std::move(message)));
  }

 private:
  asio::io_context& io;
  std::shared_ptr<ChannelConnection> connection;
};

class NetworkLink final : public Link {
 public:
  // The options are checked while the first member is built, before the thread starts, so a throw
  // leaves no thread behind.
  explicit NetworkLink(const NetworkOptions& options) : destination(DestinationOf(options)) {}

  /// Gives what is under way a moment to end.
  ~NetworkLink() override {
    // Without the guard `run` returns as soon as nothing is pending, often well before the limit.
    // After that `stop` makes it return, and whatever is still unanswered gets no response. The
    // last wait ensures that the thread no longer uses the members when they are destroyed.
    work.reset();
    running.wait_for(longestFarewell);
    io.stop();
    running.wait();
  }

  void Send(Request request, ResponseHandler onResponse) override {
    // The pool is consulted inside the posted work, on the link's thread. The lambda is mutable so
    // that the request can be moved out of it.
    asio::post(io, [this, request = std::move(request), onResponse = std::move(onResponse)]() mutable {
      TakeConnection()->Ask(std::move(request), std::move(onResponse));
    });
  }

  std::unique_ptr<Channel> OpenChannel(ChannelHandlers handlers) override {
    auto connection = std::make_shared<ChannelConnection>(io, destination, std::move(handlers));
    return std::make_unique<NetworkChannel>(io, std::move(connection));
  }

 private:
  // Takes the connection used last, which is the likeliest to be fresh. Stale ones met on the way
  // are dropped, which closes them.
  std::shared_ptr<HttpConnection> TakeConnection() {
    while (!idle.empty()) {
      auto connection = std::move(idle.back());
      idle.pop_back();
      if (connection->IsFresh()) return connection;
    }
    return std::make_shared<HttpConnection>(io, destination, idle);
  }

  Destination destination;
  asio::io_context io{1};
  // Declared after `io`, so that the idle sockets are destroyed while their `io_context` still
  // exists.
  HttpConnection::Pool idle;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  // Must stay the last member: the thread starts here and uses those above.
  std::future<void> running = std::async(std::launch::async, [this] { io.run(); });
};

}  // namespace

std::unique_ptr<Link> OpenNetworkLink(const NetworkOptions& options) { return std::make_unique<NetworkLink>(options); }

}  // namespace net
