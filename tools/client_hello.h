// A TLS client's first message, made once to be sent again and again, as a flood of handshakes sends it: each one
// costs the sender a connection and the server a signature.
#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace tools {

inline std::string ClientHello() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), &SSL_free);
  // A key share that the server takes, whatever this system prefers, so that it answers with its signature.
  SSL_set1_groups_list(ssl.get(), "X25519");
  BIO* written = BIO_new(BIO_s_mem());
  SSL_set_bio(ssl.get(), BIO_new(BIO_s_mem()), written);
  SSL_set_connect_state(ssl.get());
  SSL_do_handshake(ssl.get());  // It waits for the server's answer, which never comes.
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(written, &bytes);
  return {bytes, static_cast<std::size_t>(size)};
}

}  // namespace tools
