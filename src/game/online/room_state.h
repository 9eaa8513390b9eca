// How a match's state is written in its room's properties, and read back. Other players write these texts, so a reader
// takes anything: what it cannot use counts as missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/net_player.h"
#include "game/online/room_properties.h"
#include "net/room_types.h"

namespace game {

/// The eight records as the room holds them, in seat order: copies, which nothing in the scene refers to.
using RoomRecords = std::vector<NetPlayer>;

struct Sale {
  int heroId = 0;
  int star = 0;
};

inline bool IsSeat(int index) { return index >= 0 && index < seatCount; }
inline bool IsOut(const NetPlayer& record) { return record.playerHealth <= 0; }

// Both are NONE for what is no seat.
RoomProperties GetPlayerDataPropery(int seat);
RoomProperties GetPlayerDamagePropery(int seat);

inline std::string KeyOf(RoomProperties property) { return std::string(NameOf(property)); }
/// Empty when the key is missing.
std::string TextOf(const net::Properties& properties, RoomProperties property);

std::optional<int> ParseInt(std::string_view text);
/// A member by its name alone. The server knows the names that are the master's, and a number would slip past it.
template <NamedEnum E>
E ParseName(std::string_view text) {
  const std::optional<E> member = ParseEnum<E>(text);
  return member && NameOf(*member) == text ? *member : E::NONE;
}

GamePhase ReadPhase(const net::Properties& properties);
int ReadWave(const net::Properties& properties);
int ReadDamage(const net::Properties& properties, int seat);
std::vector<int> ReadLeavers(const net::Properties& properties);
std::optional<Sale> ReadSale(const net::Properties& properties);
/// The action that a write names, or NONE.
RoomProperties ReadAction(const net::Properties& properties);
/// With its heroes still packed. Nothing unless it is sound, and is that seat's.
std::optional<NetPlayer> ReadRecord(const net::Properties& properties, int seat);
/// All eight, or none.
RoomRecords GetPlayersCach(const net::Properties& properties);
/// Seconds from the server's `now` to the end of the phase; 0 without a deadline.
float TimeToDeadline(const net::Properties& properties, std::int32_t now);

std::string DeadlineText(std::int32_t now, float seconds);
std::string ListText(const std::vector<int>& numbers);
/// Packs the record's heroes, and gives its key and text.
net::Properties::value_type RecordEntry(NetPlayer& record);
/// A copy with hero lists of its own.
NetPlayer Unpacked(NetPlayer record);

/// Whether a seat can have come to this record by round `wave`. Whatever the master adds to such a one, it stays sound
/// and small enough for the room.
bool FitsRound(const NetPlayer& record, int wave);
/// Whether `received` can follow `known` within round `wave`: a seat's own reports change neither who it is nor whom
/// it fights, never heal it, and fit the round.
bool MayFollow(const NetPlayer& known, const NetPlayer& received, int wave);

/// What the server lets members other than the master write.
net::WriteRules MatchWriteRules(const RoomRecords& records);

}  // namespace game
