// A host and a port as people write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net::transport {

struct Address {
  /// Reads HOST:PORT or [IPV6]:PORT. The port may be left out if there is a usual one.
  static std::optional<Address> Parse(std::string_view text, std::optional<std::uint16_t> usualPort = std::nullopt);

  std::string Text() const;
  bool IsNumeric() const;
  bool IsLoopback() const;

  std::string host;
  std::uint16_t port = 0;
};

}  // namespace net::transport
