// The addresses and limits that both ends of a link agree on.
#pragma once

#include <cstddef>

namespace net::wire {

inline constexpr int protocolVersion = 1;

inline constexpr char operationPrefix[] = "/api/v1/";
inline constexpr char channelTarget[] = "/api/v1/channel";
inline constexpr char dateTarget[] = "/api/jsonp/cet/now?callback=mycallback";
inline constexpr char ticketPrefix[] = "Bearer ";

/// What a client may send at once.
inline constexpr std::size_t maxMessageBytes = 256 * 1024;
/// What may wait for one client, and so what it may be sent at once.
inline constexpr std::size_t maxBacklogBytes = 4 * 1024 * 1024;
inline constexpr std::size_t maxChatBytes = 4096;

/// Separates the messages that the server gathers into one WebSocket message.
inline constexpr char messageSeparator = '\n';

}  // namespace net::wire
