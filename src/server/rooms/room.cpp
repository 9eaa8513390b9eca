/*
 * Keeps one room's places, properties and master, and tells the active members who comes, goes and
 * writes. A place and its visitor point at each other: Admit sets both pointers and Deactivate
 * clears both. The master is an active member, and nobody stands for a room in which no one is
 * active; expiry and closure to newcomers rest on that. Writes are checked in full before anything
 * is stored, and stored before they are announced. Rooms and bytes are charged to the ledger and
 * given back by the destructor.
 */
#include "server/rooms/room.h"

#include <fmt/format.h>

#include "server/refusal.h"
#include "server/rooms/filter.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int mostPlayers = 16;
constexpr net::Millis longestPlayerTtl = 24h;
constexpr net::Millis longestEmptyTtl = 5min;
// Each value has its own limit, so that no member can use up the space of the others.
constexpr std::size_t maxKeys = 64;
constexpr std::size_t maxKeyBytes = 64;
// With at most 64 keys of 64 bytes, a room's properties stay within 64 * (64 + 32768) = 2,101,248
// bytes.
constexpr std::size_t maxValueBytes = 32 * 1024;
constexpr std::size_t maxMemberProperties = 16;
/// Short, as every random join may read them: enough for the ids of 200 friends.
constexpr std::size_t maxLobbyValueBytes = 4096;

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

[[noreturn]] void RefuseAsTooLarge() { Refuse(ErrorCode::LimitReached, "That is more than a room can hold"); }

}  // namespace

Room::Room(std::string name, std::string lobby, const net::RoomOptions& options, const Visitor& creator,
           RoomLedger& ledger, const net::Clock& clock)
    : name(std::move(name)),
      lobby(std::move(lobby)),
      ledger(ledger),
      creator{.address = creator.address, .account = creator.account.id},
      clock(clock),
      maxPlayers(options.maxPlayers),
      playerTtl(std::clamp(net::Millis(options.playerTtlMs), 0ms, longestPlayerTtl)),
      emptyTtl(std::clamp(net::Millis(options.emptyRoomTtlMs), 0ms, longestEmptyTtl)) {
  // Reads the members, as the parameter lobby has been moved from. Nothing is charged yet, so this
  // refusal has nothing to give back.
  if (maxPlayers < 1 || maxPlayers > mostPlayers || this->lobby.size() > maxKeyBytes) RefuseAsTooLarge();
  ledger.rooms.Take(this->creator.address, this->creator.account);
  try {
    Store(options.properties, creator);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the room has to be given back
    // here.
    ledger.rooms.Give(this->creator.address, this->creator.account);
    throw;
  }
}

Room::~Room() {
  ledger.rooms.Give(creator.address, creator.account);
  for (const auto& [key, charge] : charges)
    ledger.propertyBytes.Give(charge.payer.address, charge.payer.account, charge.bytes);
}

bool Room::TakesNewcomer(const std::string& account) const {
  // Places of absent members count as taken: with maxPlayers 4, three active members and one away
  // leave no space. Without a master a room is offered to no newcomer, and only those it lists may
  // come back.
  return !Started() && master != nobody && std::ssize(places) < maxPlayers && !Lists(account);
}

bool Room::Lists(const std::string& account) const {
  return std::ranges::any_of(places, [&](const Place& place) { return place.member.userId == account; });
}

// The visitor must be in this room, since the result of the search is dereferenced unchecked.
Room::Place& Room::PlaceOf(const Visitor& visitor) { return *std::ranges::find(places, &visitor, &Place::visitor); }

void Room::Admit(Visitor& visitor, net::MemberProperties own) {
  const auto longKey = [](const auto& property) { return property.first.size() > maxKeyBytes; };
  if (own.size() > maxMemberProperties || std::ranges::any_of(own, longKey)) RefuseAsTooLarge();

  // A returning account gets its old place and number back. Numbers are not reused: if member 2
  // leaves for good, the next newcomer is 3. The place is looked up afterwards because push_back
  // may move them all.
  if (!Lists(visitor.account.id)) places.push_back({{.number = ++lastNumber, .userId = visitor.account.id}});
  Place& place = *std::ranges::find(places, visitor.account.id, [](const Place& p) { return p.member.userId; });
  if (place.visitor) {
    place.visitor->Dismiss(net::DisconnectCause::Replaced);
    Deactivate(place);
    // Comes after Deactivate, so that the notice names the new master and the replaced connection
    // is not among its receivers.
    AnnounceDeparture(place.member.number, true, &visitor);
  }
  place.member.nickname = visitor.account.name;
  place.member.properties = std::move(own);
  place.member.active = true;
  // Sent before place.visitor is set, so the newcomer does not get it; the joined answer below
  // gives it the whole room instead.
  ledger.sent.Send(visitor, Encode({{"op", "entered"}, {"member", place.member}}), Receivers());

  place.visitor = &visitor;
  visitor.room = this;
  if (master == nobody) master = place.member.number;
  net::Room copy{.name = name, .maxPlayers = maxPlayers, .master = master, .started = Started()};
  copy.properties = properties;
  for (const Place& listed : places) copy.members.push_back(listed.member);
  visitor.Send({{"op", "joined"}, {"room", copy}, {"number", place.member.number}});
}

void Room::Leave(Visitor& visitor) {
  // Once the match has started, a leaver keeps its place and may rejoin until playerTtl is over;
  // before that, the place is freed at once.
  if (Started()) return DropOut(visitor);
  Place& place = PlaceOf(visitor);
  // Copied, as the reference to the place is no longer good after the erase.
  const int number = place.member.number;
  Deactivate(place);
  std::erase_if(places, [&](const Place& other) { return other.member.number == number; });
  AnnounceDeparture(number, false, &visitor);
}

void Room::DropOut(Visitor& visitor) {
  Place& place = PlaceOf(visitor);
  Deactivate(place);
  AnnounceDeparture(place.member.number, true, &visitor);
}

void Room::Deactivate(Place& place) {
  std::exchange(place.visitor, nullptr)->room = nullptr;
  place.member.active = false;
  place.leftAt = clock.Now();
  if (place.member.number != master) return;
  // The first active member in order of places inherits: if master 1 goes while 2 is away and 3 is
  // here, 3 takes over, and 1 does not get the role back while 3 stays. The leaver must be marked
  // inactive first, or it could be its own heir.
  const auto heir = std::ranges::find_if(places, [](const Place& other) { return other.member.active; });
  master = heir == places.end() ? nobody : heir->member.number;
  if (master == nobody) emptySince = clock.Now();
}

void Room::AnnounceDeparture(int number, bool mayReturn, const Visitor* visitor) {
  const Message notice = Encode({{"op", "departed"}, {"number", number}, {"mayReturn", mayReturn}, {"master", master}});
  // The leaver pays for the notice. When a place expires there is no visitor to charge, so the
  // notice goes straight to the peers.
  if (visitor) return ledger.sent.Send(*visitor, notice, Receivers());
  for (Peer* receiver : Receivers()) receiver->Send(notice);
}

void Room::ExpireMembers() {
  for (auto place = places.begin(); place != places.end();) {
    if (place->visitor || clock.Now() - place->leftAt < playerTtl) {
      ++place;
      continue;
    }
    const int number = place->member.number;
    place = places.erase(place);
    AnnounceDeparture(number, false, nullptr);
  }
}

// With no places left nobody could rejoin, so the room is over at once; otherwise it waits
// emptyTtl for a listed member to return.
bool Room::HasRunOut() const { return master == nobody && (places.empty() || clock.Now() - emptySince >= emptyTtl); }

std::optional<net::Millis> Room::DesertedSince() const {
  if (master != nobody) return std::nullopt;
  return emptySince;
}

void Room::ShortenEmptyTtl(const Visitor& sender, net::Millis ttl) {
  // Can only go down: from 300000 ms, a request for 60000 is taken, a later one for 120000 changes
  // nothing, and a negative one gives 0. Requests from others than the master are ignored without
  // an answer.
  if (PlaceOf(sender).member.number == master) emptyTtl = std::clamp(ttl, 0ms, emptyTtl);
}

bool Room::MayWrite(const net::Member& member, const std::string& key, const std::string& value) const {
  if (member.number == master) return true;
  if (!rules) return false;
  // An owned key is decided here, even if it is shared as well. Any other key must be shared, and
  // its value must not be one reserved for the master.
  if (const auto owner = rules->owners.find(key); owner != rules->owners.end()) return owner->second == member.userId;
  const auto reserved = rules->masterValues.find(key);
  return Contains(rules->sharedKeys, key) &&
         (reserved == rules->masterValues.end() || !Contains(reserved->second, value));
}

void Room::Write(const Visitor& writer, const net::Properties& values, const net::Properties& expected) {
  const net::Member& member = PlaceOf(writer).member;
  for (const auto& [key, value] : values) {
    if (!MayWrite(member, key, value)) Refuse(ErrorCode::NotAllowed, "That is not yours to write");
  }
  for (const auto& [key, value] : expected) {
    const auto held = properties.find(key);
    // An empty expected value also stands for a key not yet written. If two members both expect a
    // key to be empty, the first write goes through and the second is refused as outdated.
    const bool holds = held == properties.end() ? value.empty() : held->second == value;
    if (!holds) Refuse(ErrorCode::Outdated, "The room has moved on");
  }
  WriteAndAnnounce(writer, member.number, values, Started());
}

void Room::Start(const Visitor& writer, const net::Properties& values, net::WriteRules newRules) {
  if (PlaceOf(writer).member.number != master) Refuse(ErrorCode::NotAllowed, "Only the master starts the match");
  if (Started()) Refuse(ErrorCode::Outdated, "The match has started already");
  WriteAndAnnounce(writer, master, values, true);
  // Set only after the write has gone through, so a refused start leaves the old rules in place.
  // The notice was told the match has started by the argument above.
  rules = std::move(newRules);
}

void Room::WriteAndAnnounce(const Visitor& writer, int number, const net::Properties& values, bool started) {
  ledger.sent.Require(writer);  // Before the notice is built, which costs as much as it holds.
  const Message notice = Encode({{"op", "written"}, {"values", values}, {"writer", number}, {"started", started}});
  const std::vector<Peer*> receivers = Receivers();
  // Comes before Store, so that no value is kept that the members could not be told of.
  ledger.sent.RequireShares(writer, notice->size(), receivers, Outflow::Aim::All);
  Store(values, writer);
  ledger.sent.Send(writer, notice, receivers);
}

void Room::Store(const net::Properties& values, const Visitor& writer) {
  // Only new keys add to the count: with 63 held, a write of one held key and two new ones makes
  // 65 and is refused whole.
  std::size_t keys = properties.size();
  std::size_t bytes = 0;
  for (const auto& [key, value] : values) {
    if (!properties.contains(key)) ++keys;
    if (keys > maxKeys || key.size() > maxKeyBytes || value.size() > maxValueBytes) RefuseAsTooLarge();
    if (Filter::Sees(key) && value.size() > maxLobbyValueBytes) {
      Refuse(ErrorCode::LimitReached,
             fmt::format("A value that the lobby sees holds at most {} bytes", maxLobbyValueBytes));
    }
    bytes += key.size() + value.size();
  }
  // Last of the steps that can refuse, with nothing written yet. The new bytes are taken in full
  // before those they replace are given back.
  ledger.propertyBytes.Take(writer.address, writer.account.id, bytes);
  for (const auto& [key, value] : values) {
    properties[key] = value;
    // Each key is paid for by its latest writer: if A's key and value took 10 bytes and B
    // overwrites them with 40, A gets 10 back and B holds 40. A new key starts with a charge of 0.
    Charge& charge = charges[key];
    ledger.propertyBytes.Give(charge.payer.address, charge.payer.account, charge.bytes);
    charge = {.payer = {.address = writer.address, .account = writer.account.id}, .bytes = key.size() + value.size()};
  }
}

void Room::Raise(const Visitor& sender, net::RoomEvent event, const std::vector<int>& receivers) {
  // Overwrites whatever number the client put in the event, so nobody can raise one in another
  // member's name.
  event.sender = PlaceOf(sender).member.number;
  ledger.sent.Require(sender);
  const Message message = Encode({{"op", "event"}, {"event", event}});
  const std::vector<Peer*> chosen = Receivers(receivers);
  ledger.sent.RequireShares(sender, message->size(), chosen,
                            receivers.empty() ? Outflow::Aim::All : Outflow::Aim::Chosen);
  ledger.sent.Send(sender, message, chosen);
}

/// The active members, or those of them whose numbers are given.
std::vector<Peer*> Room::Receivers(const std::vector<int>& numbers) const {
  std::vector<Peer*> receivers;
  for (const Place& place : places) {
    // Numbers of absent or unknown members are passed over without an error. The pointers are
    // borrowed from the visitors, so the list is for use at once, not for keeping.
    if (place.visitor && (numbers.empty() || Contains(numbers, place.member.number))) {
      receivers.push_back(place.visitor->peer.get());
    }
  }
  return receivers;
}

}  // namespace server
