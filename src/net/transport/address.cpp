/*
 * Turns text into a host and port and back, and classifies hosts without looking up a name. The
 * host is kept without its IPv6 brackets, so a colon in it tells the printing side to put them
 * back.
 */
#include "net/transport/address.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <charconv>

namespace net::transport {

std::optional<Address> Address::Parse(std::string_view text, std::optional<std::uint16_t> usualPort) {
  std::optional<std::uint16_t> port = usualPort;
  // A closing bracket at the end means that no port was given: the colons in "[::1]" belong to the
  // host.
  if (const auto colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
    const char* end = text.data() + text.size();
    // Overwrites the usual port. 65536 is out of range, and "80x" stops short of the end; both are
    // refused.
    const auto read = std::from_chars(text.data() + colon + 1, end, port.emplace());
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    text = text.substr(0, colon);
  }
  const bool bracketed = text.starts_with('[') && text.ends_with(']');
  if (bracketed) text = text.substr(1, text.size() - 2);
  // Without brackets a colon is refused: "::1" would read as host ":" and port 1.
  if (!port || text.empty() || text.find_first_of(bracketed ? "/@?# \r\n" : ":/@?# \r\n") != text.npos) {
    return std::nullopt;
  }
  return Address{std::string(text), *port};
}

std::string Address::Text() const {
  return host.find(':') == host.npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

bool Address::IsNumeric() const {
  // Big enough for either family's result, which nobody reads.
  in6_addr scratch;
  return inet_pton(AF_INET, host.c_str(), &scratch) == 1 || inet_pton(AF_INET6, host.c_str(), &scratch) == 1;
}

bool Address::IsLoopback() const {
  return host == "localhost" || host == "::1" || (IsNumeric() && host.starts_with("127."));
}

}  // namespace net::transport
