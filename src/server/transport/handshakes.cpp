#include "server/transport/handshakes.h"

#include <poll.h>
#include <sys/ioctl.h>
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

enum class FirstRecord { Whole, Waits, HungUp };

/// Whether the handshake's first record has come whole. Until then its bytes wait in the kernel, which tells of them
/// once all have come: a client that sends part of its hello, and then nothing, costs no buffer of the TLS library's.
/// Whatever is not a record is left to the library to refuse.
FirstRecord FirstRecordIn(Socket& socket, int& lowWater) {
  constexpr int headerBytes = 5;
  constexpr int largestRecord = headerBytes + 16 * 1024 + 256;
  constexpr unsigned char handshakeRecord = 22;
  const int descriptor = socket.native_handle();
  unsigned char header[headerBytes]{};
  const auto got = recv(descriptor, header, sizeof header, MSG_PEEK | MSG_DONTWAIT);
  int needed = headerBytes;
  if (got == headerBytes) needed += (header[3] << 8) | header[4];
  int available = 0;
  const bool whole = (got == headerBytes && (header[0] != handshakeRecord || needed > largestRecord)) ||
                     ioctl(descriptor, FIONREAD, &available) != 0 || available >= needed;
  const int wanted = whole ? 1 : needed;
  if (wanted != lowWater) {
    // Else the socket would tell of the part again at once.
    if (setsockopt(descriptor, SOL_SOCKET, SO_RCVLOWAT, &wanted, sizeof wanted) != 0) return FirstRecord::Whole;
    lowWater = wanted;
  }
  if (whole) return FirstRecord::Whole;
  // A part that will never be whole.
  pollfd polled{.fd = descriptor, .events = POLLRDHUP, .revents = 0};
  const bool hungUp = poll(&polled, 1, 0) == 1 && (polled.revents & (POLLRDHUP | POLLERR | POLLHUP)) != 0;
  return hungUp ? FirstRecord::HungUp : FirstRecord::Waits;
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
  /// How many bytes must wait for the socket to tell of them.
  int lowWater = 1;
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
  Failure failure;
  line->stream.next_layer().non_blocking(true, failure);
  if (failure) return done(failure);
  if (!signing->TryTake(line->Address(), "")) return done(asio::error::no_buffer_space);
  // Its TLS is made once bytes come, so that a connection that sends nothing costs none.
  Await(std::make_shared<Shake>(line, Owned(nullptr, &SSL_free), std::move(done), signing, disposal),
        Socket::wait_read);
}

bool Handshakes::Made(Shake& shake) {
  shake.ssl.reset(SSL_new(context.native_handle()));
  if (!shake.ssl || SSL_set_fd(shake.ssl.get(), shake.line->stream.next_layer().native_handle()) != 1) return false;
  SSL_set_accept_state(shake.ssl.get());
  // The buffers of its records go once empty, here as after the handshake: an idle connection then costs a few KB.
  SSL_set_mode(shake.ssl.get(), SSL_MODE_RELEASE_BUFFERS);
  SSL_set_msg_callback(shake.ssl.get(), &NoteSignature);
  SSL_set_msg_callback_arg(shake.ssl.get(), &shake.keyUsed);
  return true;
}

void Handshakes::Await(std::shared_ptr<Shake> shake, Socket::wait_type what) {
  Socket& socket = shake->line->stream.next_layer();
  socket.async_wait(what, [this, shake = std::move(shake), what](Failure failure) mutable {
    Socket& socket = shake->line->stream.next_layer();
    if (!failure && what == Socket::wait_read && HungUp(socket)) failure = asio::error::eof;
    if (failure) return shake->done(failure);
    if (!shake->ssl) {
      const FirstRecord first = FirstRecordIn(socket, shake->lowWater);
      if (first == FirstRecord::HungUp) return shake->done(asio::error::eof);
      if (first == FirstRecord::Waits) return Await(std::move(shake), Socket::wait_read);
    }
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
    if (!stopping && (shake->ssl || Made(*shake))) {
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
