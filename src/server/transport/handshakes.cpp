#include "server/transport/handshakes.h"

#include <sys/socket.h>

#include <cerrno>

#include "server/transport/line.h"

namespace server {
namespace {

using namespace net::transport;

/// Below the network thread, which must never wait for them.
constexpr int niceness = 5;
using Owned = std::unique_ptr<SSL, decltype(&SSL_free)>;

/// Whether the client has hung up, seen without reading: a crowd that hangs up at once then costs no step each.
bool HungUp(Socket& socket) {
  char byte = 0;
  const auto got = recv(socket.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace

struct Handshakes::Shake {
  Shake(std::shared_ptr<Line> line, Owned ssl, std::function<void(Failure)> done, std::shared_ptr<Budget> signing,
        std::shared_ptr<Disposal> disposal)
      : line(std::move(line)),
        ssl(std::move(ssl)),
        done(std::move(done)),
        signing(std::move(signing)),
        disposal(std::move(disposal)) {}
  ~Shake() {
    Signed();
    if (ssl) disposal->Add(std::shared_ptr<SSL>(ssl.release(), &SSL_free));
  }
  Shake(const Shake&) = delete;

  void Signed() {
    if (signing) std::exchange(signing, nullptr)->Give(line->Address(), "");
  }

  std::shared_ptr<Line> line;
  Owned ssl;
  std::function<void(Failure)> done;
  /// Until the first step is done. Shared, as what is posted to the network thread may outlive the handshakes.
  std::shared_ptr<Budget> signing;
  std::shared_ptr<Disposal> disposal;
  /// Once it has signed with the key, on the handshake threads.
  bool keyUsed = false;
};

namespace {

/// Told of each message of the handshake, on the thread of its step: the server's signature is in the one that
/// proves its key, or that signs its share of the key exchange. A request for another share, or a hello that came in
/// parts, signs nothing, so the step after it still costs a signature.
void NoteSignature(int written, int, int type, const void* bytes, std::size_t size, SSL*, void* keyUsed) {
  if (!written || type != SSL3_RT_HANDSHAKE || size == 0) return;
  const auto message = *static_cast<const unsigned char*>(bytes);
  if (message == SSL3_MT_CERTIFICATE_VERIFY || message == SSL3_MT_SERVER_KEY_EXCHANGE) {
    *static_cast<bool*>(keyUsed) = true;
  }
}

}  // namespace

Handshakes::Handshakes(ssl::context& context, const TransportBudgets& budgets, const net::Clock& clock, const Log& log,
                       FairQueue::Watch watch, std::shared_ptr<Disposal> disposal)
    : context(context),
      signing(std::make_shared<Budget>("TLS handshakes", budgets.handshakes, clock, log)),
      disposal(std::move(disposal)),
      workers(budgets.handshakeThreads, niceness, std::move(watch)) {}

void Handshakes::Begin(const std::shared_ptr<Line>& line, std::function<void(Failure)> done) {
  Owned ssl(SSL_new(context.native_handle()), &SSL_free);
  Socket& socket = line->stream.next_layer();
  Failure failure;
  socket.non_blocking(true, failure);
  if (!ssl || failure || SSL_set_fd(ssl.get(), socket.native_handle()) != 1) {
    return done(failure ? failure : Failure(asio::error::no_memory));
  }
  if (!signing->TryTake(line->Address(), "")) return done(asio::error::no_buffer_space);
  SSL_set_accept_state(ssl.get());
  auto shake = std::make_shared<Shake>(line, std::move(ssl), std::move(done), signing, disposal);
  SSL_set_msg_callback(shake->ssl.get(), &NoteSignature);
  SSL_set_msg_callback_arg(shake->ssl.get(), &shake->keyUsed);
  Await(std::move(shake), Socket::wait_read);
}

void Handshakes::Await(std::shared_ptr<Shake> shake, Socket::wait_type what) {
  Socket& socket = shake->line->stream.next_layer();
  socket.async_wait(what, [this, shake = std::move(shake), what](Failure failure) mutable {
    if (!failure && what == Socket::wait_read && HungUp(shake->line->stream.next_layer())) failure = asio::error::eof;
    if (failure) return shake->done(failure);
    Step(std::move(shake));
  });
}

void Handshakes::Step(std::shared_ptr<Shake> shake) {
  Line& line = *shake->line;
  line.stepping = true;
  const bool signs = shake->signing != nullptr;
  workers.Post(line.Address(), !signs, [this, shake = std::move(shake)]() mutable {
    int result = 0;
    int error = SSL_ERROR_SSL;
    if (!stopping) {
      result = SSL_do_handshake(shake->ssl.get());
      error = SSL_get_error(shake->ssl.get(), result);
      ERR_clear_error();
    }
    const bool signedYet = shake->keyUsed;
    // What failed is let go of here rather than on the network thread.
    if (result != 1 && error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) shake->ssl.reset();
    auto executor = shake->line->stream.get_executor();
    asio::post(executor, [this, shake = std::move(shake), result, error, signedYet]() mutable {
      Stepped(std::move(shake), result, error, signedYet);
    });
  });
}

void Handshakes::Stepped(std::shared_ptr<Shake> shake, int result, int error, bool signedYet) {
  Line& line = *shake->line;
  line.stepping = false;
  if (signedYet) shake->Signed();
  if (std::exchange(line.cutAfterStep, false)) {
    line.stream.Abort();
    return shake->done(asio::error::operation_aborted);
  }
  if (result == 1) {
    line.disposal = disposal;
    // It would tell the shake, which goes now, of what comes after.
    SSL_set_msg_callback(shake->ssl.get(), nullptr);
    line.stream.Adopt(shake->ssl.release());
    return shake->done({});
  }
  if (error == SSL_ERROR_WANT_READ) return Await(std::move(shake), Socket::wait_read);
  if (error == SSL_ERROR_WANT_WRITE) return Await(std::move(shake), Socket::wait_write);
  shake->done(ssl::error::stream_truncated);
}

}  // namespace server
