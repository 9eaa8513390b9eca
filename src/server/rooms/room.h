// One room: its members, its properties and who may write them. Whatever happens in it is sent to all active members
// at once, which gives the room its one order. `Matchmaker` owns it until it has run out.
#pragma once

#include <optional>

#include "server/rooms/visitor.h"

namespace server {

class Room {
 public:
  /// Like every call that takes a client's values, throws a `Refusal` and changes nothing if they will not do.
  Room(std::string name, std::string lobby, const net::RoomOptions& options, const net::Clock& clock);

  const std::string& Lobby() const { return lobby; }
  const net::Properties& Properties() const { return properties; }
  const std::string& Creator() const { return creator; }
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
  void ShortenEmptyTtl(net::Millis ttl);

  /// Frees the places that have been held for too long.
  void ExpireMembers();
  bool HasRunOut() const;
  /// Nothing while a member is active.
  std::optional<net::Millis> DesertedSince() const;

 private:
  struct Place {
    net::Member member;
    Visitor* visitor = nullptr;  ///< Null while inactive.
    net::Millis leftAt{};
  };

  Place& PlaceOf(const Visitor& visitor);
  void Deactivate(Place& place);
  void AnnounceDeparture(int number, bool mayReturn);
  bool MayWrite(const net::Member& member, const std::string& key, const std::string& value) const;
  void Store(const net::Properties& values);
  void AnnounceWrite(int writer, const net::Properties& values);
  void Broadcast(const net::wire::Json& notice);

  static constexpr int nobody = 0;

  const std::string name;
  const std::string lobby;
  const net::Clock& clock;
  const int maxPlayers;
  const net::Millis playerTtl;
  net::Millis emptyTtl;

  std::string creator;        ///< The account that was admitted first.
  std::vector<Place> places;  ///< In joining order, which is the order of their numbers.
  int lastNumber = 0;
  int master = nobody;  ///< Nobody only while no member is active.
  net::Millis emptySince{};
  net::Properties properties;
  std::optional<net::WriteRules> rules;
};

}  // namespace server
