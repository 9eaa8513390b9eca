// The link to a stand-alone server: HTTP for requests and WebSockets for channels, on a thread of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "net/link.h"

namespace net {

struct NetworkOptions {
  std::string url;               ///< http://HOST[:PORT] or https://HOST[:PORT]
  std::filesystem::path caFile;  ///< Trusted in place of the system's authorities.
  bool insecure = false;         ///< Allows http beyond loopback. Certificates are checked regardless.
  std::string source;            ///< For tests: a numeric address of this host to connect from, as another host.
};

/// Connects only when first used. Throws `std::runtime_error`, with a line for the user, on unusable options.
std::unique_ptr<Link> OpenNetworkLink(const NetworkOptions& options);

}  // namespace net
