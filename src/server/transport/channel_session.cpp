/*
 * Reading and writing run as two separate loops on one WebSocket. `ReadNext` and `Received` gather
 * a message part by part and pass it to the hub, by way of a parser thread if it is large, and the
 * next read starts once the hub has had it. `Send`, `Answer` and `Relay` count bytes and queue
 * them; `Flush` gathers them into one write at a time, and `Flushed` takes them off the counts and
 * flushes again. A backlog over its bounds aborts the connection.
 */
#include "server/transport/channel_session.h"

#include <fmt/format.h>

#include <random>

#include "net/wire.h"
#include "net/wire_constants.h"
#include "server/rooms/hub.h"

namespace server {
namespace {

using namespace net::transport;
using beast::bind_front_handler;
namespace wire = net::wire;

/// What a client that reads leaves waiting for it in passing, which is not counted.
constexpr std::size_t unbudgetedBacklog = 16 * 1024;

// A backlog of 20480 bytes counts as 4096; one of 16384 or less counts as nothing.
std::size_t Budgeted(std::size_t backlog) { return backlog > unbudgetedBacklog ? backlog - unbudgetedBacklog : 0; }

}  // namespace

ChannelSession::ChannelSession(std::shared_ptr<Line> line, Services& services)
    : line(std::move(line)), services(services) {
  Configure(socket, wire::maxMessageBytes);
}

void ChannelSession::Accept(const http::request<http::string_body>& upgrade) {
  socket.async_accept(upgrade, bind_front_handler(&ChannelSession::Opened, shared_from_this()));
}

void ChannelSession::Send(const Message& message) {
  if (closing) return;
  // The one more is for the separator that `Flush` appends; `Flushed` takes off the same sum.
  ownBytes += message->size() + 1;
  Queue(message, nullptr);
}

void ChannelSession::Answer(const Message& message) {
  if (closing) return;
  ownBytes += message->size() + 1;
  Queue(message, nullptr, true);
}

void ChannelSession::Relay(const Message& message, const std::string& sender) {
  if (closing) return;
  // The hub asks for the sender's share just before it relays, so that is looked up once.
  Share& share =
      looked && looked->first == sender ? *const_cast<Share*>(looked) : *relayedBy.try_emplace(sender, 0).first;
  share.second += message->size() + 1;
  relayed += message->size() + 1;
  Queue(message, &share);
}

std::size_t ChannelSession::Relayed(const std::string& sender) const {
  const auto found = relayedBy.find(sender);
  // A sender not found clears the pointer, so that `Relay` then makes a new share through the map.
  looked = found == relayedBy.end() ? nullptr : &*found;
  return looked ? looked->second : 0;
}

bool ChannelSession::Reads() const {
  const net::Millis silenceLimit = services.patience / patienceInSilenceLimits;
  // True with no write under way, however long the client has been silent.
  return !writingSince || services.clock.Now() - *writingSince < silenceLimit;
}

void ChannelSession::Close() {
  // What is queued still goes out: `Flush` starts the close once both queues are empty, and the
  // deadline bounds how long that may take.
  closing = true;
  line->deadline = services.clock.Now() + services.patience;
  FlushSoon();
}

std::optional<net::Millis> ChannelSession::LastArrival() const {
  Failure gone;
  // Bytes that wait to be read came while the server was busy, or held back beyond the address's rates.
  if (heldBack || line->stream.next_layer().available(gone) > 0) return services.clock.Now();
  return line->arrivedAt;
}

void ChannelSession::Opened(Failure failure) {
  // The hub has not heard of this session yet, so there is nothing to tell it.
  if (failure) return;
  // From here on the hub watches for silence.
  line->deadline.reset();
  services.hub.Opened(shared_from_this(), line->Address());
  ReadNext();
}

void ChannelSession::ReadNext() {
  heldBack = true;
  if (std::exchange(resting, false)) {
    thread_local std::minstd_rand spread(std::random_device{}());
    // With a rest of 1000 ms this waits from 500 to 1499 ms. The flag is already cleared, so the
    // call after the timer goes on to read.
    restTimer.expires_after(restTime / 2 + std::chrono::milliseconds(spread() % restTime.count()));
    return restTimer.async_wait([self = shared_from_this()](Failure failure) {
      if (!failure) self->ReadNext();
    });
  }
  line->ReadWhenAllowed([self = shared_from_this()] {
    self->heldBack = false;
    // A limit of 0 lets the library choose how much to read.
    self->socket.async_read_some(self->buffer, 0, bind_front_handler(&ChannelSession::Received, self));
  });
}

void ChannelSession::Received(Failure failure, std::size_t bytes) {
  const bool done = !failure && socket.is_message_done();
  // The bytes count part by part, the message once, with its last part.
  if (!failure) line->Received(bytes, done ? 1 : 0);
  // A large message holds its bytes until it has been parsed and handled.
  const bool aside = done && buffer.size() > TransportBudgets::parsedAsideBytes;
  // A finished message of 1000 bytes holds 0 from here on; one of 5000 keeps its 5000 until
  // `Handle` gives them back.
  if (!failure && line->Hold(Connection::Bytes::Pending, done && !aside ? 0 : buffer.size())) {
    failure = asio::error::no_buffer_space;
  }
  if (failure) {
    line->stream.Abort();
    return services.hub.Closed(*this);
  }
  line->arrivedAt = services.clock.Now();
  if (!socket.is_message_done()) {
    // Set at the first part alone: renewed at each, it would let a client trickle a message in
    // without end.
    if (!line->cutAt) line->Expect(services.budgets.bodyTime);
    return ReadNext();
  }
  line->cutAt.reset();
  if (aside) return ParseAside();
  ConsumeMessage(buffer, [&](std::string_view text) {
    services.turns.Take("a channel message", [&] { services.hub.Received(*this, text, line->arrivedAt); });
  });
  ReadNext();
}

void ChannelSession::ParseAside() {
  // It came, and waits for no more of the client's bytes.
  heldBack = true;
  // Lets go of the session before it ends, which must not go on another thread.
  auto job = [self = shared_from_this(), text = std::exchange(buffer, {})]() mutable {
    Parsed parsed;
    try {
      parsed.message = Hub::Parse({static_cast<const char*>(text.data().data()), text.size()});
    } catch (...) {
      // Carried back and thrown again when the hub asks for the message, so that a parse failure
      // surfaces inside the hub's call rather than on the parser's thread.
      parsed.fault = std::current_exception();
    }
    // Fetched first, as `self` is moved away in the next call.
    const auto executor = self->socket.get_executor();
    asio::post(executor, [self = std::move(self), parsed = std::move(parsed)]() mutable { self->Handle(parsed); });
  };
  services.parsers.Post(line->Address(), false, std::move(job));
}

void ChannelSession::Handle(Parsed& parsed) {
  line->Hold(Connection::Bytes::Pending, 0);
  const auto handOver = [&] {
    if (parsed.fault) std::rethrow_exception(parsed.fault);
    return std::move(parsed.message);
  };
  services.turns.Take("a channel message", [&] { services.hub.Received(*this, handOver, line->arrivedAt); });
  // Reading resumes here, after the hub has had the message, which keeps the channel's messages in
  // order.
  ReadNext();
}

void ChannelSession::Queue(const Message& message, Share* share, bool answer) {
  // The callers have already added this message, so it is part of the backlog judged here.
  const std::size_t backlog = ownBytes + relayed;
  if (ownBytes > wire::maxBacklogBytes || !Reads() || line->Hold(Connection::Bytes::Unsent, Budgeted(backlog))) {
    if (const std::size_t drops = services.deafDropped.Count(services.clock.Now())) {
      services.log(drops == 1 ? "dropped a client that does not read"
                              : fmt::format("dropped {} clients that do not read since the last such line", drops));
    }
    // Makes later sends return at once, as this message was counted but is not queued.
    closing = true;
    return line->stream.Abort();
  }
  if (answer) {
    answers.push_back(message);
  } else {
    outbox.push_back({message, share});
  }
  FlushSoon();
}

void ChannelSession::FlushSoon() {
  // The flag stays set from the post until a `Flush` finds nothing to write, so there is one write
  // at a time, as the socket requires.
  if (std::exchange(flushing, true)) return;
  asio::post(socket.get_executor(), bind_front_handler(&ChannelSession::Flush, shared_from_this()));
}

void ChannelSession::Flush() {
  if (outbox.empty() && answers.empty() && closing) {
    // The close reads until the client's own close: a little, as any client that closes sends.
    line->stream.LimitReads(closingReadBytes);
    // `flushing` stays true here, so that no later call can start a second close.
    return socket.async_close(beast::websocket::normal, [self = shared_from_this()](Failure) {});
  }
  flushing = !outbox.empty() || !answers.empty();
  if (!flushing) return;
  // In parts, so that a client that reads slowly still finishes each write well within a silence limit.
  std::size_t taken = 0;
  std::size_t bytes = 0;
  for (const Message& answer : answers) bytes += answer->size() + 1;
  // Answers all go, whatever their size; the rest join while the sum is below the bound. Of
  // messages of 100000 bytes three go, as two make 200002, still below 262144.
  for (; taken < outbox.size() && bytes < gatheredBytes; ++taken) bytes += outbox[taken].message->size() + 1;
  gathered.reserve(bytes);
  for (; !answers.empty(); answers.pop_front()) {
    gathered.append(*answers.front()).push_back(wire::messageSeparator);
    // A null share marks the server's own bytes for `Flushed`.
    inFlight.emplace_back(nullptr, answers.front()->size() + 1);
  }
  for (std::size_t i = 0; i < taken; ++i) {
    const Queued& queued = outbox[i];
    gathered.append(*queued.message).push_back(wire::messageSeparator);
    inFlight.emplace_back(queued.share, queued.message->size() + 1);
  }
  outbox.erase(outbox.begin(), outbox.begin() + static_cast<std::ptrdiff_t>(taken));
  writingSince = services.clock.Now();
  // `gathered` must stay untouched until the write ends, as the socket reads straight from it.
  socket.async_write(asio::buffer(gathered), bind_front_handler(&ChannelSession::Flushed, shared_from_this()));
}

void ChannelSession::Flushed(Failure failure, std::size_t) {
  if (failure) return line->stream.Abort();
  writingSince.reset();
  for (const auto& [share, bytes] : inFlight) {
    if (!share) {
      ownBytes -= bytes;
      continue;
    }
    relayed -= bytes;
    // A share at zero has nothing queued or in flight, so no pointer to it is left but `looked`,
    // which is cleared before the erase.
    if ((share->second -= bytes) == 0 && relayedBy.size() > keptShares) {
      if (share == looked) looked = nullptr;
      relayedBy.erase(relayedBy.find(share->first));
    }
  }
  inFlight.clear();
  line->Hold(Connection::Bytes::Unsent, Budgeted(ownBytes + relayed));
  // Swapped rather than cleared, which would keep the capacity for as long as the channel idles.
  std::string().swap(gathered);
  // Sends what was queued meanwhile, or clears `flushing`.
  Flush();
}

}  // namespace server
