/*
 * Turns the text properties of a match's room into typed values and back. Numbers and lists pass
 * through strict parsers, then through checks of range, seat and hero; what fails becomes 0, an
 * empty list, NONE or nothing. In the other direction, deadlines, lists and records are turned
 * into text. A record that reads well can still be implausible, so two further checks hold it
 * against the round and against the record known before. The write rules for the server are
 * derived from the same records. No state is kept between calls.
 */
#include "game/online/room_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/battle/character_data_holder.h"
#include "game/config/config.h"

namespace game {
namespace {

using enum RoomProperties;

/// In the order in which a write is searched for them.
constexpr RoomProperties actions[]{PLAYER_BUY,     PLAYER_SELL,         PLAYER_REROLL,    PLAYER_REROLL_CONFIRM,
                                   PLAYER_BUY_EXP, PLAYER_UPDATE_CHARS, PLAYER_END_FIGHT, PLAYER_UPDATE_GOLD};

constexpr float millisecondsPerSecond = 1000;
/// No phase is this long.
constexpr float furthestDeadline = 60;
/// Far beyond any match, and far from overflowing.
constexpr int maxCount = 1'000'000;
/// Three times the longest record of a real match, and half of what the room takes.
constexpr std::size_t maxRecordBytes = 16 * 1024;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  // from_chars skips no leading space, takes no plus sign and may stop early, so the end is
  // checked too: "12" gives 12, while "12a", "" and a number too large for the type give nothing.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

int ReadCount(const net::Properties& properties, RoomProperties property) {
  // Missing or malformed text counts as 0, "-5" is raised to 0, and "2000000" is cut to 1000000.
  return std::clamp(ParseInt(TextOf(properties, property)).value_or(0), 0, maxCount);
}

/// Empty unless the text is a list of nothing but counts.
std::vector<int> ParseList(const std::string& text) {
  // The false turns off exceptions: bad text yields a discarded value, which is no array.
  const auto list = nlohmann::json::parse(text, nullptr, false);
  // The parser stores non-negative integers as unsigned, so -1 and 1.5 are refused here. The bound
  // is checked before the conversion to int, which a larger number would not survive.
  const auto isCount = [](const nlohmann::json& item) { return item.is_number_unsigned() && item <= maxCount; };
  return list.is_array() && std::ranges::all_of(list, isCount) ? list.get<std::vector<int>>() : std::vector<int>();
}

RoomProperties PropertyOfSeat(RoomProperties first, int seat) {
  // Relies on the enumerators of the seats following one another from `first`, in seat order.
  return IsSeat(seat) ? static_cast<RoomProperties>(static_cast<int>(first) + seat) : NONE;
}

}  // namespace

RoomProperties GetPlayerDataPropery(int seat) { return PropertyOfSeat(P_0_CACH, seat); }

RoomProperties GetPlayerDamagePropery(int seat) { return PropertyOfSeat(P_0_DEALED_DMG, seat); }

std::string TextOf(const net::Properties& properties, RoomProperties property) {
  const auto found = properties.find(KeyOf(property));
  return found == properties.end() ? "" : found->second;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

GamePhase ReadPhase(const net::Properties& properties) { return ParseName<GamePhase>(TextOf(properties, PHASE)); }

int ReadWave(const net::Properties& properties) { return ReadCount(properties, VAWE); }

int ReadDamage(const net::Properties& properties, int seat) {
  return ReadCount(properties, GetPlayerDamagePropery(seat));
}

std::vector<int> ReadLeavers(const net::Properties& properties) {
  std::vector<int> seats;
  for (const int seat : ParseList(TextOf(properties, LEAVERS))) {
    // The list "[3,3]" names seat 3 once; the first mention sets the order.
    if (IsSeat(seat) && std::ranges::count(seats, seat) == 0) seats.push_back(seat);
  }
  return seats;
}

std::optional<Sale> ReadSale(const net::Properties& properties) {
  const std::vector<int> numbers = ParseList(TextOf(properties, PLAYER_SELL));
  // The size comes first, because the rest of the condition indexes the list. ParseList has
  // already refused negative numbers, so the star needs only an upper bound.
  if (numbers.size() != 2 || !CharacterDataHolder::Get().FindHero(numbers[0]) || numbers[1] > maxStar) return {};
  return Sale{numbers[0], numbers[1]};
}

RoomProperties ReadAction(const net::Properties& properties) {
  for (const RoomProperties action : actions) {
    if (properties.contains(KeyOf(action))) return action;
  }
  return NONE;
}

std::optional<NetPlayer> ReadRecord(const net::Properties& properties, int seat) {
  const auto found = properties.find(KeyOf(GetPlayerDataPropery(seat)));
  if (found == properties.end()) return std::nullopt;
  std::optional<NetPlayer> record = NetPlayer::FromJson(found->second);
  // A sound record under another seat's key is refused, since callers rely on key and index
  // agreeing.
  return record && record->playerIndex == seat ? record : std::nullopt;
}

RoomRecords GetPlayersCach(const net::Properties& properties) {
  RoomRecords records;
  for (int seat = 0; seat < seatCount; ++seat) {
    std::optional<NetPlayer> record = ReadRecord(properties, seat);
    // One bad seat empties the whole result, so a list that is not empty can be indexed by seat.
    if (!record) return {};
    records.push_back(std::move(*record));
  }
  return records;
}

float TimeToDeadline(const net::Properties& properties, std::int32_t now) {
  const std::optional<std::int64_t> deadline = ParseNumber<std::int64_t>(TextOf(properties, PHASE_END));
  if (!deadline) return 0;
  // The text can exceed 32 bits, as DeadlineText adds in 64, and the cast brings it back to the
  // clock's range. A deadline of 65000 at a `now` of 60000 leaves 5 seconds; one that has passed
  // leaves 0.
  const float seconds = net::TimestampDifference(static_cast<std::int32_t>(*deadline), now) / millisecondsPerSecond;
  return std::clamp(seconds, 0.0f, furthestDeadline);
}

std::string DeadlineText(std::int32_t now, float seconds) {
  // llround makes the sum wider than the 32-bit clock, so it does not overflow near the clock's
  // end. 2.5 seconds after 1000 is "3500".
  return std::to_string(now + std::llround(seconds * millisecondsPerSecond));
}

std::string ListText(const std::vector<int>& numbers) { return nlohmann::json(numbers).dump(); }

net::Properties::value_type RecordEntry(NetPlayer& record) {
  // Has to precede ToJson, so that the text is made from the packed heroes. It changes the
  // caller's record.
  record.PrepareToSend();
  return {KeyOf(GetPlayerDataPropery(record.playerIndex)), record.ToJson()};
}

NetPlayer Unpacked(NetPlayer record) {
  record.DeparseOnGet();
  return record;
}

bool FitsRound(const NetPlayer& record, int wave) {
  // Waves count from 0: by wave 4 five rounds can have been played, so none of the counts below
  // may exceed 5. A `wave` of at least 0, as ReadWave gives, keeps the divisor above zero.
  const int rounds = wave + 1;
  const int highestCount = std::max(
      {record.currentLvl, record.winCount, record.loseCount, record.winStreak, record.loseStreak, record.maxWinStreak});
  return highestCount <= rounds && std::abs(record.earnedGold) / rounds <= 2 * maxGold &&
         record.ToJson().size() <= maxRecordBytes;
}

bool MayFollow(const NetPlayer& known, const NetPlayer& received, int wave) {
  const auto fixed = [](const NetPlayer& record) {
    // The tuple only refers to the record's fields, which is enough while both records outlive the
    // comparison.
    return std::tie(record.playerID, record.playerName, record.isBot, record.playerRating, record.opponentIndex);
  };
  return fixed(received) == fixed(known) && received.playerHealth <= known.playerHealth &&
         received.currentLvl >= known.currentLvl && FitsRound(received, wave);
}

net::WriteRules MatchWriteRules(const RoomRecords& records) {
  net::WriteRules rules;
  rules.sharedKeys = {KeyOf(ROOM_UPDATE_TYPE), KeyOf(LEAVERS)};
  for (const NetPlayer& record : records) {
    // A bot's record gets no owner here, though its damage key is shared like the others.
    if (!record.isBot) rules.owners[KeyOf(GetPlayerDataPropery(record.playerIndex))] = record.playerID;
    // A seat's damage is booked by whoever took it.
    rules.sharedKeys.push_back(KeyOf(GetPlayerDamagePropery(record.playerIndex)));
  }
  for (const RoomProperties action : actions) {
    // ReadAction looks for the reroll's confirmation too, but it stays out of the keys that
    // members share.
    if (action != PLAYER_REROLL_CONFIRM) rules.sharedKeys.push_back(KeyOf(action));
  }
  // The key itself is shared, so the two values reserved for the master are listed apart.
  rules.masterValues[KeyOf(ROOM_UPDATE_TYPE)] = {std::string(NameOf(RoomUpdateType::LOAD_SCENE)),
                                                 std::string(NameOf(RoomUpdateType::CHANGE_PHASE))};
  return rules;
}

}  // namespace game
