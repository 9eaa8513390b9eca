/*
 * Tests the server's TLS stream by itself against a client made of plain OpenSSL calls on a
 * loopback socket. The fixture completes the handshake first and then hands the connection to the
 * stream. The client's calls block, while the server's operations complete inside `io.run`.
 */
#include "net/transport/socket_tls.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "net/transport/stream.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace net::transport;

/// A server's end of a TLS connection over loopback, adopted after a handshake made on its descriptor, and the
/// client's end.
class Adopted : public testing::Test {
 protected:
  Adopted() {
    const Certificate certificate = MakeCertificate(folder.Path(), "IP:127.0.0.1");
    SSL_CTX_use_certificate_chain_file(serving.get(), certificate.file.c_str());
    SSL_CTX_use_PrivateKey_file(serving.get(), certificate.key.c_str(), SSL_FILETYPE_PEM);
    Tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(acceptor.local_endpoint().port()), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    Socket accepted(io);
    acceptor.accept(accepted);
    SSL_set_fd(clientSsl.get(), client);
    // Each side of the handshake blocks until the other answers, so the client's runs in a thread
    // of its own.
    auto connected = std::async(std::launch::async, [&] { return SSL_connect(clientSsl.get()); });
    SSL* ssl = SSL_new(serving.get());
    SSL_set_fd(ssl, accepted.native_handle());
    EXPECT_EQ(SSL_accept(ssl), 1);
    EXPECT_EQ(connected.get(), 1);
    // Not earlier, since on a non-blocking socket `SSL_accept` could return before the handshake
    // is done.
    accepted.non_blocking(true);
    stream.emplace(std::move(accepted), nullptr);
    stream->Adopt(ssl);
  }
  // `SSL_free` leaves a descriptor given by `SSL_set_fd` open, so it is closed here.
  ~Adopted() override { close(SSL_get_fd(clientSsl.get())); }

  /// What the client reads next.
  std::string Read() {
    char bytes[256];
    const int got = SSL_read(clientSsl.get(), bytes, sizeof bytes);
    return got > 0 ? std::string(bytes, static_cast<std::size_t>(got)) : std::string();
  }

  /// What a write of `text` on the server's end fails with.
  Failure Write(const std::string& text) {
    Failure failure;
    asio::async_write(*stream, asio::buffer(text), [&](Failure written, std::size_t) { failure = written; });
    // `run` leaves the context stopped when its work is done; without `restart` the next `run`
    // would return at once.
    io.restart();
    io.run();
    return failure;
  }

  tools::ScratchFolder folder;
  asio::io_context io;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> serving{SSL_CTX_new(TLS_server_method()), &SSL_CTX_free};
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> client{SSL_CTX_new(TLS_client_method()), &SSL_CTX_free};
  std::unique_ptr<SSL, decltype(&SSL_free)> clientSsl{SSL_new(client.get()), &SSL_free};
  // Declared after `io`, so that it is destroyed before the context its socket uses.
  std::optional<Stream> stream;
};

TEST_F(Adopted, CarriesBothWaysAndWritesNothingOnceItsSocketIsClosed) {
  EXPECT_FALSE(Write("to the client"));
  EXPECT_EQ(Read(), "to the client");
  SSL_write(clientSsl.get(), "to the server", 13);
  std::string read(64, '\0');
  std::size_t got = 0;
  stream->async_read_some(asio::buffer(read), [&](Failure, std::size_t size) { got = size; });
  io.restart();
  io.run();
  EXPECT_EQ(read.substr(0, got), "to the server");

  // The closed descriptor's number goes to another connection at once, as a busy server's would.
  int other[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, other), 0);
  const int number = stream->next_layer().native_handle();
  stream->Abort();
  // The TLS object was given the bare number, not the socket object, so a write that got through
  // to it would now land in this other connection.
  ASSERT_EQ(dup2(other[0], number), number);
  EXPECT_EQ(Write("for nobody"), asio::error::bad_descriptor);
  char byte = 0;
  // `MSG_DONTWAIT` makes an empty socket give -1 at once instead of blocking the test.
  EXPECT_EQ(recv(other[1], &byte, 1, MSG_DONTWAIT), -1) << "nothing reached the other connection";
  for (const int descriptor : {other[0], other[1], number}) close(descriptor);
}

}  // namespace
}  // namespace server::test
