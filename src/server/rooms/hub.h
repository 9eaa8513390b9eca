// Where all channels end: it checks who is calling, then serves rooms or chat. It takes messages and a clock and
// sends messages, all on one thread, and knows no socket.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/clock.h"
#include "net/disconnect_cause.h"
#include "server/log.h"
#include "server/rooms/outflow.h"
#include "server/rooms/peer.h"
#include "server/rooms/room_budgets.h"

namespace server {

class Matchmaker;
class Tickets;
struct Visitor;

class Hub {
 public:
  /// With the time between two sweeps, still under ten seconds.
  static constexpr net::Millis usualSilenceLimit{9000};

  Hub(const Tickets& tickets, const net::Clock& clock, net::Millis silenceLimit, Log log,
      const RoomBudgets& budgets = {});
  ~Hub();

  /// Holds the peer until either side has closed. `address` is the host's, as budgets count it.
  void Opened(std::shared_ptr<Peer> peer, std::string address);
  /// A bad message ends its own channel and nothing else. Without the time when its last bytes came, it counts from
  /// now.
  void Received(const Peer& peer, std::string_view text, std::optional<net::Millis> arrivedAt = std::nullopt);
  /// The same for a message parsed elsewhere: `parse` hands over what `Parse` made of it, or throws what it threw.
  void Received(const Peer& peer, const std::function<nlohmann::json()>& parse, std::optional<net::Millis> arrivedAt);
  /// A message's text as the hub reads it. Throws `wire::Malformed`. Safe on any thread.
  static nlohmann::json Parse(std::string_view text);
  void Closed(const Peer& peer);

  /// Lets time pass. Cheap to call often.
  void Tick();

 private:
  void Handle(Visitor& visitor, const nlohmann::json& message);
  void Greet(Visitor& visitor, const nlohmann::json& hello);
  void Say(const Visitor& sender, const nlohmann::json& message);
  void Watch(Visitor& visitor, const nlohmann::json& message);
  std::vector<Visitor*> MutualWatchers(const Visitor& visitor) const;
  void Dismiss(Visitor& visitor, net::DisconnectCause cause, std::string_view reason);
  void Detach(Visitor& visitor);
  std::int32_t Timestamp() const;

  const Tickets& tickets;
  const net::Clock& clock;
  const net::Millis silenceLimit;
  const Log log;
  const std::size_t chatChannelsPerAccount;
  std::unordered_map<const Peer*, std::unique_ptr<Visitor>> visitors;
  std::multimap<std::string, Visitor*> chatters;  ///< By account, oldest first.
  Outflow sent;                                   ///< Before the rooms, which send through it.
  std::unique_ptr<Matchmaker> matchmaker;
  net::Millis nextSweep{};
  std::uint64_t channelsOpened = 0;
  OncePerMinute dropped;
};

}  // namespace server
