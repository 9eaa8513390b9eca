/*
 * Turns a raised event into a notice for one seat's row, or into nothing when a part of it is not
 * sound. NoticeOf reads the seat from item 0, and the event's code picks the reader for the rest.
 * Each value is checked against its range or the game's own names before it serves as an index or
 * reaches a notice.
 */
#include "game/online/room_events.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/match/level_data.h"
#include "game/online/room_state.h"

namespace game {
namespace {

using Items = std::vector<net::EventItem>;

/// A number may travel as either kind of item. Empty for an item that is missing.
std::string TextAt(const Items& items, std::size_t index) {
  if (index >= items.size()) return "";
  const int* number = std::get_if<int>(&items[index]);
  return number ? std::to_string(*number) : std::get<std::string>(items[index]);
}

// Both ends are allowed, and a number sent as text counts: with 0 to 7, 7 passes and 8 gives
// nothing.
std::optional<int> NumberAt(const Items& items, std::size_t index, int min, int max) {
  const std::optional<int> number = ParseInt(TextAt(items, index));
  return number && *number >= min && *number <= max ? number : std::nullopt;
}

/// Seat, hero's name, star.
std::optional<SeatNotice> ReadLevelUp(const Items& items) {
  const std::string name = TextAt(items, 1);
  const std::optional<int> star = NumberAt(items, 2, 1, maxStar);
  // The name goes into the notice as it came, so it has to be one of the game's own heroes.
  const bool isHero =
      std::ranges::count(CharacterDataHolder::Get().heroesData, name, &CharacterData::characterName) > 0;
  if (!isHero || !star) return std::nullopt;
  return LevelUpNotice{name, *star};
}

/// Seat, result, opponent, the next round, own units left, enemies left.
std::optional<SeatNotice> ReadFight(const Items& items, const NetPlayer& record, const SeatRecords& records) {
  constexpr int cells = boardSize * boardSize;
  const auto result = ParseName<RoundResult>(TextAt(items, 1));
  // The creeps' number is the lower bound, so one check admits both creeps and seats.
  const auto opponent = NumberAt(items, 2, NetPlayer::creepOpponent, seatCount - 1);
  const auto nextRound = NumberAt(items, 3, 1, std::numeric_limits<int>::max());
  const auto ownLeft = NumberAt(items, 4, 0, cells);
  const auto enemiesLeft = NumberAt(items, 5, 0, cells);
  if (result == RoundResult::NONE || !opponent || !nextRound || !ownLeft || !enemiesLeft) return std::nullopt;

  // Creeps go by the level of the round just fought: with 4 as the next round, it is round 3's
  // name in capitals.
  const std::string opponentName =
      IsSeat(*opponent) ? records.at(*opponent)->playerName : engine::ToUpper(LevelOfRound(*nextRound - 1)->levelName);
  return FightNotice{record.playerName, result, opponentName, *ownLeft, *enemiesLeft};
}

}  // namespace

std::optional<EventNotice> NoticeOf(const net::RoomEvent& event, const SeatRecords& records) {
  const std::optional<int> seat = NumberAt(event.items, 0, 0, seatCount - 1);
  if (!seat) return std::nullopt;
  std::optional<SeatNotice> notice;
  // A code without a case leaves the notice empty, and the event is dropped.
  switch (static_cast<RoomEventCode>(event.code)) {
    case RoomEventCode::HERO_LVL_UP: notice = ReadLevelUp(event.items); break;
    case RoomEventCode::BATTLE_WAS_OVER: notice = ReadFight(event.items, *records.at(*seat), records); break;
  }
  if (!notice) return std::nullopt;
  return EventNotice{*seat, std::move(*notice)};
}

}  // namespace game
