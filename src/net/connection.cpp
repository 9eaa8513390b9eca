/*
 * Takes one service's channel from greeting to open and closed, with a renewal of the login in
 * between if the ticket is refused. The link's handlers only fill a mailbox; `Collect` moves its
 * content to `arrived`, and `Deliver` handles that and then checks for silence. `Open`, `Close`
 * and `Send` therefore run none of the owner's callbacks themselves. All three callbacks must be
 * set before `Open`, since they are called without a check.
 */
#include "net/connection.h"

namespace net {
namespace {

constexpr Millis greetingTimeout{10'000};
constexpr Millis maxPingInterval{3'000};
// A silence limit of 6 seconds puts pings 2 seconds apart; one of 15 would give 5, so the maximum
// of 3 holds.
constexpr int minPingsPerSilenceLimit = 3;
constexpr Millis roundTripTolerance{40};

}  // namespace

Connection::Connection(std::string service, Link& link, Requests& requests, const Clock& clock)
    : service(std::move(service)), link(link), requests(requests), clock(clock) {}

void Connection::Open() {
  if (state != State::Closed) return;
  renewed = false;
  Greet();
}

void Connection::Greet() {
  // Each channel gets its own mailbox. What a dropped channel still sends lands in the old one,
  // which its handlers keep alive, and is not mistaken for the new connection's.
  mailbox = std::make_shared<Mailbox<Arrival>>();
  channel = link.OpenChannel({
      .onMessage = [mailbox = mailbox](std::string_view message) { mailbox->Put(std::string(message)); },
      .onClosed = [mailbox = mailbox] { mailbox->Put(std::nullopt); },
  });
  state = State::Greeting;
  accountId = requests.CurrentSession().accountId;
  // The greeting's limit counts until the server names its own. As the quickest round trip it is
  // high enough for the first answer to set the server time.
  silenceLimit = quickestRoundTrip = greetingTimeout;
  askedAt = clock.Now();
  awaitingAnswer = true;
  channel->Send(wire::Print({{"op", "hello"},
                             {"version", wire::protocolVersion},
                             {"service", service},
                             {"ticket", requests.CurrentSession().ticket}}));
}

void Connection::Close() {
  if (state == State::Closed) return;
  DropChannel();
  ++closesToAnnounce;
}

void Connection::DropChannel() {
  state = State::Closed;
  channel.reset();
  mailbox.reset();
  arrived.clear();
}

void Connection::Fail(DisconnectCause cause) {
  DropChannel();
  onClosed(cause);
}

void Connection::Send(const wire::Json& message) {
  if (IsOpen()) channel->Send(wire::Print(message));
}

std::int32_t Connection::ServerTimestamp() const {
  return static_cast<std::int32_t>((clock.Now() + serverAhead).count());
}

void Connection::Collect() {
  // A `Close` made from a callback during `Deliver` is thus announced in the next poll.
  closesDue += std::exchange(closesToAnnounce, 0);
  if (mailbox) mailbox->TakeInto(arrived);
  if (!arrived.empty()) heardAt = clock.Now();
}

void Connection::Deliver() {
  while (closesDue > 0) {
    --closesDue;
    onClosed(DisconnectCause::ByClient);
  }
  while (!arrived.empty()) {
    // Taken out before it is handled, so that a callback that throws does not get the same message
    // again.
    const Arrival arrival = PopFront(arrived);
    try {
      if (!arrival) throw wire::Malformed("closed");
      Handle(wire::Parse(*arrival));
    } catch (const wire::Malformed&) {
      Fail(IsOpen() ? DisconnectCause::ConnectionLost : DisconnectCause::CannotConnect);
    }
  }
  if (channel) KeepAlive();
}

void Connection::Handle(const wire::Json& message) {
  const auto op = wire::Text(message, "op");
  if (op == "goodbye") {
    HandleGoodbye(wire::Field<DisconnectCause>(message, "cause"));
  } else if (state == State::Greeting) {
    silenceLimit = Millis(wire::Field<int>(message, "silenceLimitMs"));
    SetServerTime(wire::Field<std::int32_t>(message, "time"));
    state = State::Open;
    onOpened();
  } else if (op == "pong") {
    SetServerTime(wire::Field<std::int32_t>(message, "time"));
  } else {
    onMessage(op, message);
  }
}

void Connection::HandleGoodbye(DisconnectCause cause) {
  // One renewal per `Open`, or a server that refuses the new ticket too would keep this going
  // forever. Without an account there is no login to renew.
  if (cause != DisconnectCause::NotLoggedIn || renewed || accountId.empty()) return Fail(cause);
  DropChannel();
  state = State::Renewing;
  renewed = true;
  requests.Renew([this](const Result<Done>& result) {
    if (state != State::Renewing) return;
    if (result) return Greet();
    Fail(result.error->code == ErrorCode::Unreachable ? DisconnectCause::CannotConnect : DisconnectCause::NotLoggedIn);
  });
}

void Connection::KeepAlive() {
  const Millis now = clock.Now();
  if (IsOpen() && accountId != requests.CurrentSession().accountId) return Fail(DisconnectCause::AccountChanged);
  // Anything heard since the question puts the timeout off, not just its answer.
  if (awaitingAnswer) {
    // Silence counts from the question, so a frame that took long is not the server's fault.
    if (now - std::max(askedAt, heardAt) >= silenceLimit) Fail(DisconnectCause::Timeout);
  } else if (now - askedAt >= std::min(maxPingInterval, silenceLimit / minPingsPerSilenceLimit)) {
    askedAt = now;
    awaitingAnswer = true;
    Send({{"op", "ping"}});
  }
}

// Takes the answer as written halfway through the round trip. Asked at 1000 and answered at 1100
// with time 5000, the server is 5000 + 50 - 1100 = 3950 ahead.
void Connection::SetServerTime(std::int32_t timestamp) {
  awaitingAnswer = false;
  const Millis now = clock.Now();
  const Millis roundTrip = now - askedAt;
  // A slow answer says little about when it was written. The bar rises, in case the line has become slower for good.
  if (roundTrip <= quickestRoundTrip + roundTripTolerance) serverAhead = Millis(timestamp) + roundTrip / 2 - now;
  // With a quickest trip of 100, an answer after 200 is not used but raises the value to 140, so
  // that one after 180 counts again.
  quickestRoundTrip = std::min(roundTrip, quickestRoundTrip + roundTripTolerance);
}

}  // namespace net
