// A client's channel: its messages go to the hub, and what the hub sends it waits here until it is written.
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/transport/stream.h"
#include "server/rooms/peer.h"
#include "server/transport/line.h"
#include "server/transport/services.h"

namespace server {

/// Kept alive by the hub and by the operations under way.
class ChannelSession final : public Peer, public std::enable_shared_from_this<ChannelSession> {
 public:
  ChannelSession(std::shared_ptr<Line> line, Services& services);

  void Accept(const net::transport::http::request<net::transport::http::string_body>& upgrade);

  void Send(const Message& message) override;
  void Answer(const Message& message) override;
  void Relay(const Message& message, const std::string& sender) override;
  std::size_t Relayed(const std::string& sender) const override;
  std::size_t Relayed() const override { return relayed; }
  /// A client that has taken nothing for a silence limit while bytes waited for it.
  bool Reads() const override;
  void Rest() override { resting = true; }
  void Close() override;
  std::optional<net::Millis> LastArrival() const override;

 private:
  using Failure = net::transport::Failure;
  using Share = std::pair<const std::string, std::size_t>;

  void Opened(Failure failure);
  /// Part by part, so that what a message holds counts as it arrives.
  void ReadNext();
  void Received(Failure failure, std::size_t bytes);
  /// Parses the large message that was read on a thread of the parsers, then hands it to the hub. The channel reads
  /// nothing more meanwhile, so that its messages keep their order.
  void ParseAside();
  struct Parsed {
    nlohmann::json message;
    std::exception_ptr fault;
  };
  void Handle(Parsed& parsed);
  /// What others send counts only against their shares, which they are refused beyond; what the server sends on its
  /// own may pile up to the channel's limit. A client that does not read is dropped either way.
  void Queue(const Message& message, Share* share, bool answer = false);
  /// Waits for the other work that is ready, so that all it has for this peer goes out in one system call.
  void FlushSoon();
  void Flush();
  void Flushed(Failure failure, std::size_t);

  const std::shared_ptr<Line> line;
  Services& services;
  struct Queued {
    Message message;
    Share* share;  ///< Its sender's, in `relayedBy`; null for the server's own.
  };
  /// Senders whose bytes have all gone out are kept up to this many, so that a few who send often are not looked up
  /// anew for each message.
  static constexpr std::size_t keptShares = 16;
  static constexpr std::size_t gatheredBytes = 256 * 1024;
  /// What the close may read before the connection is cut.
  static constexpr std::size_t closingReadBytes = 64 * 1024;
  /// Of a sender beyond its allowance, in real time: about as long as a second's worth takes to grow again, give or
  /// take half, so that a crowd refused at once does not come back at once.
  static constexpr auto restTime = std::chrono::milliseconds(1000);

  net::transport::WebSocket socket{line->stream};
  net::transport::beast::flat_buffer buffer;
  std::deque<Queued> outbox;
  /// The server's answers that are in no order with the rest, written before it; in their own order.
  std::deque<Message> answers;
  std::string gathered;
  std::vector<std::pair<Share*, std::size_t>> inFlight;  ///< What `gathered` holds, by sender.
  std::size_t ownBytes = 0;
  std::size_t relayed = 0;
  std::unordered_map<std::string, std::size_t> relayedBy;  ///< Whose elements stay where they are until erased.
  mutable const Share* looked = nullptr;                   ///< The share that `Relayed` found last.
  std::optional<net::Millis> writingSince;                 ///< Of the write under way.
  net::transport::asio::steady_timer restTimer{socket.get_executor()};
  bool heldBack = false;
  bool resting = false;
  bool flushing = false;
  bool closing = false;
};

}  // namespace server
