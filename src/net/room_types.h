// What a room is made of. Plain values, shared by client and server.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace net {

using Properties = std::map<std::string, std::string>;
using MemberProperties = std::map<std::string, int>;

struct Member {
  int number = 0;      ///< From 1, in joining order; kept over a rejoin.
  std::string userId;  ///< The account id. Like the nickname, it comes from the login.
  std::string nickname;
  MemberProperties properties;
  bool active = true;  ///< False while it has dropped out and may come back.
};

struct Room {
  std::string name;
  int maxPlayers = 0;
  int master = 0;  ///< A member's number.
  bool started = false;
  std::vector<Member> members;  ///< In joining order, the inactive included.
  Properties properties;
};

struct RoomOptions {
  int maxPlayers = 8;
  int playerTtlMs = 0;     ///< How long a member who dropped out keeps its place.
  int emptyRoomTtlMs = 0;  ///< How long the room lasts without an active member.
  Properties properties;   ///< Filters see "C0" to "C9".
};

/// What members other than the master may write once the room has started. All else is the master's alone.
struct WriteRules {
  std::map<std::string, std::string> owners;                     ///< Key → the user id that may write it.
  std::vector<std::string> sharedKeys;                           ///< Any member may write these...
  std::map<std::string, std::vector<std::string>> masterValues;  ///< ...but not with these values.
};

using EventItem = std::variant<std::string, int>;

struct RoomEvent {
  std::uint8_t code = 0;
  std::vector<EventItem> items;
  int sender = 0;  ///< A member's number, set by the server.
};

/// `later - earlier` in milliseconds, right also across the wrap of the server's timestamp.
constexpr std::int32_t TimestampDifference(std::int32_t later, std::int32_t earlier) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

/// Makes any text stand for itself inside the quotes of a filter's `LIKE '...'`.
std::string EscapeForLike(const std::string& text);

}  // namespace net
