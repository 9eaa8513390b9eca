// One room: its members, its properties and who may write them. Whatever happens in it is sent to all active members
// at once, which gives the room its one order. `Matchmaker` owns it until it has run out.
#pragma once

#include <optional>

#include "server/budget.h"
#include "server/rooms/outflow.h"
#include "server/rooms/visitor.h"

namespace server {

/// What rooms are charged to: each room to its creator, each property to whoever wrote it last, and each notice to
/// the member whose deed it tells of.
struct RoomLedger {
  Budget rooms;
  Budget propertyBytes;
  Outflow& sent;
};

class Room {
 public:
  /// Like every call that takes a client's values, throws a `Refusal` and changes nothing if they will not do, or
  /// if they would go beyond a budget. Made for `creator`, who is admitted next.
  Room(std::string name, std::string lobby, const net::RoomOptions& options, const Visitor& creator, RoomLedger& ledger,
       const net::Clock& clock);
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  /// Gives back all that it was charged.
  ~Room();

  const std::string& Lobby() const { return lobby; }
  const net::Properties& Properties() const { return properties; }
  const std::string& Creator() const { return creator.account; }
  bool Started() const { return rules.has_value(); }
  bool TakesNewcomer(const std::string& account) const;
  bool Lists(const std::string& account) const;

  /// As a newcomer or, when listed, back into its place, from which it ousts any stale connection.
  void Admit(Visitor& visitor, net::MemberProperties own);
  /// By its own wish: before the start that frees the place.
  void Leave(Visitor& visitor);
  void DropOut(Visitor& visitor);

  void Write(const Visitor& writer, const net::Properties& values, const net::Properties& expected);
  void Start(const Visitor& writer, const net::Properties& values, net::WriteRules newRules);
  void Raise(const Visitor& sender, net::RoomEvent event, const std::vector<int>& receivers);
  /// From the master alone.
  void ShortenEmptyTtl(const Visitor& sender, net::Millis ttl);

  /// Frees the places that have been held for too long.
  void ExpireMembers();
  bool HasRunOut() const;
  /// Nothing while a member is active.
  std::optional<net::Millis> DesertedSince() const;

 private:
  struct Payer {
    std::string address;
    std::string account;
  };
  struct Charge {
    Payer payer;
    std::size_t bytes = 0;
  };

  struct Place {
    net::Member member;
    Visitor* visitor = nullptr;  ///< Null while inactive.
    net::Millis leftAt{};
  };

  Place& PlaceOf(const Visitor& visitor);
  void Deactivate(Place& place);
  /// Told as the deed of `visitor`, or of the server when it has none.
  void AnnounceDeparture(int number, bool mayReturn, const Visitor* visitor);
  bool MayWrite(const net::Member& member, const std::string& key, const std::string& value) const;
  void Store(const net::Properties& values, const Visitor& writer);
  /// Stores the values and tells every member, or refuses first when the writer may not send that much.
  void WriteAndAnnounce(const Visitor& writer, int number, const net::Properties& values, bool started);
  std::vector<Peer*> Receivers(const std::vector<int>& numbers = {}) const;

  static constexpr int nobody = 0;

  const std::string name;
  const std::string lobby;
  RoomLedger& ledger;
  const Payer creator;  ///< Of the room itself.
  const net::Clock& clock;
  const int maxPlayers;
  const net::Millis playerTtl;
  net::Millis emptyTtl;

  std::vector<Place> places;  ///< In joining order, which is the order of their numbers.
  int lastNumber = 0;
  int master = nobody;  ///< Nobody only while no member is active.
  net::Millis emptySince{};
  net::Properties properties;
  std::map<std::string, Charge, std::less<>> charges;  ///< By key.
  std::optional<net::WriteRules> rules;
};

}  // namespace server
