// TLS spoken straight over a socket's descriptor, for a handshake made elsewhere on it. The library then holds a
// record's buffer only while a record is on its way, where a stream with buffers of its own holds some seventy
// kilobytes for each connection all along: thousands of idle connections cost a few kilobytes each.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/compose.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <cerrno>
#include <memory>
#include <utility>

namespace net::transport {

class SocketTls {
 public:
  using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, boost::asio::io_context::executor_type>;
  using executor_type = Socket::executor_type;
  using Failure = boost::system::error_code;

  /// Takes `handshaken`, which must speak over `socket`'s descriptor.
  SocketTls(Socket& socket, SSL* handshaken) : socket(socket), ssl(handshaken, &SSL_free) {
    SSL_set_mode(handshaken,
                 SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
  }
  SocketTls(const SocketTls&) = delete;

  executor_type get_executor() { return socket.get_executor(); }
  SSL* native_handle() { return ssl.get(); }

  template <class Buffers, class Handler>
  auto async_read_some(const Buffers& buffers, Handler&& handler) {
    const auto first = boost::beast::buffers_front(buffers);
    return Run<Handler>(first.data(), first.size(), true, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  auto async_write_some(const Buffers& buffers, Handler&& handler) {
    const auto first = boost::beast::buffers_front(buffers);
    return Run<Handler>(const_cast<void*>(first.data()), first.size(), false, std::forward<Handler>(handler));
  }

 private:
  /// One read or write of the first buffer, retried as the socket becomes ready; it never ends within the call that
  /// starts it.
  template <class Handler>
  auto Run(void* bytes, std::size_t size, bool reading, Handler&& handler) {
    return boost::asio::async_compose<Handler, void(Failure, std::size_t)>(
        [this, bytes, size, reading, started = false](auto& self, Failure failure = {}) mutable {
          if (!std::exchange(started, true)) return boost::asio::post(socket.get_executor(), std::move(self));
          if (failure) return self.complete(failure, 0);
          // The library knows the descriptor by its number, which a socket closed meanwhile may have given to another.
          if (!socket.is_open()) return self.complete(boost::asio::error::bad_descriptor, 0);
          if (size == 0) return self.complete({}, 0);
          ERR_clear_error();
          errno = 0;
          const int done = reading
                               ? SSL_read(ssl.get(), bytes, static_cast<int>(std::min<std::size_t>(size, 1 << 30)))
                               : SSL_write(ssl.get(), bytes, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
          if (done > 0) return self.complete({}, static_cast<std::size_t>(done));
          const int error = SSL_get_error(ssl.get(), done);
          if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            return socket.async_wait(error == SSL_ERROR_WANT_READ ? Socket::wait_read : Socket::wait_write,
                                     std::move(self));
          }
          self.complete(Described(error), 0);
        },
        handler, socket);
  }

  /// As the stream with buffers of its own would tell it.
  static Failure Described(int error) {
    if (error == SSL_ERROR_ZERO_RETURN) return boost::asio::error::eof;
    const unsigned long queued = ERR_get_error();
    if (queued != 0) return {static_cast<int>(queued), boost::asio::error::get_ssl_category()};
    if (error == SSL_ERROR_SYSCALL && errno != 0) return {errno, boost::system::system_category()};
    return boost::asio::ssl::error::stream_truncated;
  }

  Socket& socket;
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl;
};

}  // namespace net::transport
