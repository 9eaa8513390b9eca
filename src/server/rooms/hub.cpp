#include "server/rooms/hub.h"

#include <fmt/format.h>

#include "server/refusal.h"
#include "server/rooms/matchmaker.h"

namespace server {
namespace {

namespace wire = net::wire;
using net::DisconnectCause;

constexpr net::Millis sweepInterval{250};
/// Above the longest friend list with its requests both ways. A list is held for as long as its channel is open, so
/// its ids are no longer than the server makes them.
constexpr std::size_t maxWatched = 500;
constexpr std::size_t maxAccountIdBytes = 16;

void TellStatus(Visitor& watcher, const Visitor& watched, bool isOnline) {
  watcher.Send({{"op", "status"}, {"account", watched.account.id}, {"online", isOnline}});
}

}  // namespace

Hub::Hub(const Tickets& tickets, const net::Clock& clock, net::Millis silenceLimit, Log log, const RoomBudgets& budgets)
    : tickets(tickets),
      clock(clock),
      silenceLimit(silenceLimit),
      log(std::move(log)),
      chatChannelsPerAccount(budgets.chatChannelsPerAccount),
      sent(budgets, clock, this->log),
      matchmaker(std::make_unique<Matchmaker>(clock, budgets, this->log, sent)) {}

Hub::~Hub() = default;

void Hub::Opened(std::shared_ptr<Peer> peer, std::string address) {
  const Peer* key = peer.get();
  auto visitor = std::make_unique<Visitor>(std::move(peer), std::move(address), clock.Now());
  visitor->channel = fmt::format("{} #{}", visitor->address, ++channelsOpened);
  visitors.emplace(key, std::move(visitor));
}

void Hub::Received(const Peer& peer, std::string_view text, std::optional<net::Millis> arrivedAt) {
  Received(
      peer, [text] { return Parse(text); }, arrivedAt);
}

void Hub::Received(const Peer& peer, const std::function<wire::Json()>& parse, std::optional<net::Millis> arrivedAt) {
  const auto found = visitors.find(&peer);
  if (found == visitors.end() || found->second->dismissed) return;
  Visitor& visitor = *found->second;
  visitor.heardAt = arrivedAt.value_or(clock.Now());
  try {
    Handle(visitor, parse());
  } catch (const wire::Malformed& malformed) {
    Dismiss(visitor, DisconnectCause::ConnectionLost, malformed.what());
  }
}

wire::Json Hub::Parse(std::string_view text) {
  if (text.size() > wire::maxMessageBytes) throw wire::Malformed("too large");
  return wire::Parse(text);
}

void Hub::Closed(const Peer& peer) {
  if (const auto closed = visitors.extract(&peer)) Detach(*closed.mapped());
}

void Hub::Tick() {
  const net::Millis now = clock.Now();
  if (now < nextSweep) return;
  nextSweep = now + sweepInterval;
  for (const auto& [peer, visitor] : visitors) {
    if (visitor->dismissed || now - visitor->heardAt < silenceLimit) continue;
    // What came while the network thread was busy has not been read yet, and is not silence.
    visitor->heardAt = std::max(visitor->heardAt, visitor->peer->LastArrival().value_or(visitor->heardAt));
    if (now - visitor->heardAt >= silenceLimit) Dismiss(*visitor, DisconnectCause::Timeout, "silent");
  }
  std::erase_if(visitors, [](const auto& entry) { return entry.second->dismissed; });
  matchmaker->Sweep();
}

void Hub::Handle(Visitor& visitor, const wire::Json& message) {
  const std::string op = wire::Text(message, "op");
  if (visitor.service == Visitor::Service::Unknown) {
    if (op != "hello") throw wire::Malformed("no greeting");
    Greet(visitor, message);
  } else if (op == "ping") {
    // Ahead of what others sent, so that a crowd of them holds up nobody's own round trip.
    visitor.Answer({{"op", "pong"}, {"time", Timestamp()}});
  } else if (visitor.service == Visitor::Service::Rooms) {
    // The account may have got its name since it connected.
    if (!visitor.room) visitor.account.name = tickets.NameOf(visitor.account);
    matchmaker->Handle(visitor, op, message);
  } else if (op == "watch") {
    Watch(visitor, message);
  } else {
    if (op != "say") throw wire::Malformed("not a command for the chat");
    Say(visitor, message);
  }
}

void Hub::Greet(Visitor& visitor, const wire::Json& hello) {
  if (wire::Field<int>(hello, "version") != wire::protocolVersion) throw wire::Malformed("another version");
  const std::string service = wire::Text(hello, "service");
  if (service != "rooms" && service != "chat") throw wire::Malformed("unknown service");
  const auto account = tickets.Check(wire::Text(hello, "ticket"));
  if (!account) return visitor.Dismiss(DisconnectCause::NotLoggedIn);

  visitor.account = *account;
  visitor.service = service == "rooms" ? Visitor::Service::Rooms : Visitor::Service::Chat;
  if (visitor.service == Visitor::Service::Chat) {
    if (chatters.count(account->id) >= chatChannelsPerAccount) {
      Dismiss(*chatters.find(account->id)->second, DisconnectCause::Replaced, "replaced by a newer chat connection");
    }
    chatters.emplace(account->id, &visitor);
  }
  visitor.Send({{"op", "welcome"}, {"time", Timestamp()}, {"silenceLimitMs", silenceLimit.count()}});
}

void Hub::Say(const Visitor& sender, const wire::Json& message) {
  const std::string receiver = wire::Text(message, "receiver");
  const std::string text = wire::Text(message, "text");
  if (text.size() > wire::maxChatBytes) throw wire::Malformed("chat text too long");
  std::vector<Peer*> receivers;
  for (const std::string& account : std::set{sender.account.id, receiver}) {
    const auto [first, last] = chatters.equal_range(account);
    for (auto chatter = first; chatter != last; ++chatter) receivers.push_back(chatter->second->peer.get());
  }
  // Refused in silence: the sender learns it as the copy of its own does not come back. The line is written out only
  // once its text alone fits, as a flood of refused lines would cost that much again.
  Message said;
  try {
    sent.Require(sender);
    sent.RequireShares(sender, text.size(), receivers, Outflow::Aim::Chosen);
    said = Encode({{"op", "said"}, {"sender", sender.account.id}, {"receiver", receiver}, {"text", text}});
    sent.RequireShares(sender, said->size(), receivers, Outflow::Aim::Chosen);
  } catch (const Refusal&) {
    return;
  }
  sent.Send(sender, said, receivers);
}

void Hub::Watch(Visitor& visitor, const wire::Json& message) {
  auto accounts = wire::Field<std::set<std::string>>(message, "accounts");
  if (accounts.size() > maxWatched) throw wire::Malformed("too many accounts to watch");
  const auto tooLong = [](const std::string& account) { return account.size() > maxAccountIdBytes; };
  if (std::ranges::any_of(accounts, tooLong)) throw wire::Malformed("not an account to watch");
  const std::set<std::string> before = std::exchange(visitor.watched, std::move(accounts));
  for (Visitor* other : MutualWatchers(visitor)) {
    if (before.contains(other->account.id)) continue;
    TellStatus(visitor, *other, true);
    TellStatus(*other, visitor, true);
  }
}

// Nobody learns the status of an account that has not named them too.
std::vector<Visitor*> Hub::MutualWatchers(const Visitor& visitor) const {
  std::vector<Visitor*> found;
  for (const std::string& account : visitor.watched) {
    const auto [first, last] = chatters.equal_range(account);
    for (auto chatter = first; chatter != last; ++chatter) {
      if (chatter->second->watched.contains(visitor.account.id)) found.push_back(chatter->second);
    }
  }
  return found;
}

void Hub::Dismiss(Visitor& visitor, DisconnectCause cause, std::string_view reason) {
  // Anyone can open channels and have them dropped, so these are counted and logged once a minute.
  if (const std::size_t channels = dropped.Count(clock.Now())) {
    const std::string who = visitor.account.id.empty() ? "a stranger" : visitor.account.id;
    log(channels == 1
            ? fmt::format("dropped {}: {}", who, reason)
            : fmt::format("dropped {} channels since the last such line, the latest {}: {}", channels, who, reason));
  }
  Detach(visitor);
  visitor.Dismiss(cause);
}

void Hub::Detach(Visitor& visitor) {
  if (visitor.room) visitor.room->DropOut(visitor);
  const auto [first, last] = chatters.equal_range(visitor.account.id);
  const auto own = std::find_if(first, last, [&](const auto& chatter) { return chatter.second == &visitor; });
  if (own == last) return;
  chatters.erase(own);
  if (chatters.contains(visitor.account.id)) return;
  for (Visitor* other : MutualWatchers(visitor)) TellStatus(*other, visitor, false);
}

std::int32_t Hub::Timestamp() const { return static_cast<std::int32_t>(clock.Now().count()); }

}  // namespace server
