// A TCP socket with or without TLS as one type, so that what runs over it is written and compiled once.
// This brings in Beast, which is slow to compile: include it only in the files that speak HTTP.
#pragma once

#include <fcntl.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>
#include <optional>

#include "net/transport/socket_tls.h"

namespace net::transport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;

using Tcp = asio::ip::tcp;
using Socket = asio::basic_stream_socket<Tcp, asio::io_context::executor_type>;
using Failure = beast::error_code;

/// A child process would otherwise hold the socket open after we have closed it.
inline void KeepFromChildren(int descriptor) { fcntl(descriptor, F_SETFD, FD_CLOEXEC); }

/// The lower-case members are the ones that Beast looks for.
class Stream {
 public:
  using executor_type = Socket::executor_type;

  /// Without a context it stays plain.
  Stream(Socket plain, ssl::context* context) : socket(std::move(plain)) {
    if (context) tls = std::make_unique<TlsLayer>(socket, *context);
  }
  Stream(Stream&&) = delete;

  /// Null when plain.
  ssl::stream<Socket&>* Tls() { return tls ? &tls->next_layer() : nullptr; }

  /// To be called once the socket is connected.
  void Handshake(ssl::stream_base::handshake_type role, std::function<void(Failure)> done) {
    KeepFromChildren(socket.native_handle());
    Failure ignored;
    socket.set_option(Tcp::no_delay(true), ignored);
    if (!tls) return done({});
    tls->next_layer().async_handshake(role, std::move(done));
  }

  /// Speaks TLS from here on, straight over the socket, after a handshake that was made elsewhere on it; takes
  /// `handshaken`.
  void Adopt(SSL* handshaken) { adopted = std::make_unique<AdoptedLayer>(socket, handshaken); }

  /// Whatever is under way fails.
  void Abort() { beast::close_socket(socket); }

  /// From here on reads take `bytes` in all, counted by the room they offer, and are then cut: a WebSocket's close
  /// reads whatever comes until the other side's close, which no rate of the caller's would otherwise count.
  void LimitReads(std::size_t bytes) { readsLeft = bytes; }

  /// Its TLS, given up for the caller to let go of where it likes, once nothing is under way; null when plain.
  std::shared_ptr<void> TakeTls() {
    if (adopted) return std::shared_ptr<AdoptedLayer>(std::move(adopted));
    return std::shared_ptr<TlsLayer>(std::move(tls));
  }

  executor_type get_executor() { return socket.get_executor(); }
  Socket& next_layer() { return socket; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (readsLeft) {
      // On the closed socket the read fails; an empty one would succeed at once.
      if (*readsLeft == 0) {
        Abort();
        return ReadSome(buffers, std::forward<Handler>(handler));
      }
      const std::size_t offered = std::min(*readsLeft, beast::buffer_bytes(buffers));
      *readsLeft -= offered;
      return ReadSome(beast::buffers_prefix(offered, buffers), std::forward<Handler>(handler));
    }
    ReadSome(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls) return tls->async_write_some(buffers, std::forward<Handler>(handler));
    if (adopted) return adopted->async_write_some(buffers, std::forward<Handler>(handler));
    socket.async_write_some(buffers, std::forward<Handler>(handler));
  }

  /// A WebSocket marks its own end, so TLS needs no farewell of its own.
  template <class Handler>
  friend void async_teardown(beast::role_type role, Stream& stream, Handler&& handler) {
    beast::websocket::async_teardown(role, stream.socket, std::forward<Handler>(handler));
  }

 private:
  /// Writes a sequence of buffers as one record, as TLS alone would make a record of each.
  using TlsLayer = beast::flat_stream<ssl::stream<Socket&>>;
  using AdoptedLayer = beast::flat_stream<SocketTls>;

  template <class Buffers, class Handler>
  void ReadSome(const Buffers& buffers, Handler&& handler) {
    if (tls) return tls->async_read_some(buffers, std::forward<Handler>(handler));
    if (adopted) return adopted->async_read_some(buffers, std::forward<Handler>(handler));
    socket.async_read_some(buffers, std::forward<Handler>(handler));
  }

  Socket socket;
  std::unique_ptr<TlsLayer> tls;
  std::unique_ptr<AdoptedLayer> adopted;
  std::optional<std::size_t> readsLeft;
};

using WebSocket = beast::websocket::stream<Stream&, /*deflateSupported=*/false>;

/// Binary, as the JSON reader checks the UTF-8 anyway; whole, as fragments would each cost a system call.
inline void Configure(WebSocket& socket, std::size_t maxMessageBytes) {
  socket.binary(true);
  socket.auto_fragment(false);
  socket.read_message_max(maxMessageBytes);
}

/// Hands over the message that was read, then lets go of the memory that a large one took.
template <class Consumer>
void ConsumeMessage(beast::flat_buffer& buffer, const Consumer& consume) {
  constexpr std::size_t keptBytes = 2 * 1024;
  consume(std::string_view(static_cast<const char*>(buffer.data().data()), buffer.size()));
  buffer.clear();
  if (buffer.capacity() > keptBytes) buffer.shrink_to_fit();
}

}  // namespace net::transport
