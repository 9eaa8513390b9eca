// The messages' common ground: JSON, its limits, and the records' forms. For net/ and server/ only.
// docs/server.md lists the messages.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/backend_types.h"
#include "net/result.h"
#include "net/room_types.h"
#include "net/wire_constants.h"

namespace net::wire {

using Json = nlohmann::json;

/// The other end does not speak the protocol. The text never quotes the message, so it may be logged.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Accepts one shallow object whose numbers are all 32-bit integers.
Json Parse(std::string_view text);

/// One line. Bytes that are not UTF-8 are replaced.
std::string Print(const Json& message);

template <class T>
T Field(const Json& message, const char* name) {
  try {
    return message.at(name).get<T>();
  } catch (const Json::exception&) {
    throw Malformed(std::string("bad field ") + name);
  }
}

inline std::string Text(const Json& message, const char* name) { return Field<std::string>(message, name); }

}  // namespace net::wire

namespace net {

void to_json(wire::Json& json, const RoomEvent& event);
void from_json(const wire::Json& json, RoomEvent& event);

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Error, code, message)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Login, accountId, customId, displayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InventoryItem, itemId, itemClass)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerInfo, accountId, email, socialLinked, displayName, statistics, userData,
                                   inventory, balances)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerName, accountId, displayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Friend, accountId, displayName, tags)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaderboardEntry, position, value, accountId, displayName, statistics)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CatalogItem, itemId, itemClass, displayName, prices)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Claim, paid, balance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SocialProfile, id, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Member, number, userId, nickname, properties, active)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Room, name, maxPlayers, master, started, members, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RoomOptions, maxPlayers, playerTtlMs, emptyRoomTtlMs, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WriteRules, owners, sharedKeys, masterValues)

}  // namespace net
