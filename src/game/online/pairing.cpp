/*
 * Draws an opponent for each living seat, then copies that opponent's line-up as its enemies.
 * Seats draw in turn, and when one finds nobody the whole pass starts again with the histories
 * wiped and the search shifted. SetEnemies reads the drawn indices, so SetOpponentIndex has to run
 * first. Records must stand in seat order, one for each seat, since a seat number is used as their
 * index.
 */
#include "game/online/pairing.h"

#include <algorithm>

#include "game/match/level_data.h"
#include "game/match/line_up.h"

namespace game {
namespace {

int CountLiving(const RoomRecords& records) { return seatCount - std::ranges::count_if(records, IsOut); }

bool HasFought(const NetPlayer& record, int seat) { return std::ranges::count(record.fightedOpponents, seat) > 0; }

/// The last two can only meet one another, every round.
bool IsDuel(const RoomRecords& records) { return CountLiving(records) <= 2; }

void RefreshHistory(NetPlayer& record, const RoomRecords& records) {
  if (std::ssize(record.fightedOpponents) >= seatCount - 1 || IsDuel(records)) record.fightedOpponents.clear();
  // Seats that are out count as met, so the history can still fill up: with two of eight out, five
  // living opponents complete the seven.
  for (const NetPlayer& other : records) {
    if (IsOut(other) && !HasFought(record, other.playerIndex)) record.fightedOpponents.push_back(other.playerIndex);
  }
}

bool MayFight(const NetPlayer& record, const NetPlayer& candidate, const RoomRecords& records) {
  const bool isTaken = std::ranges::count(records, candidate.playerIndex, &NetPlayer::opponentIndex) > 0;
  if (&candidate == &record || IsOut(candidate) || isTaken) return false;
  // Outside a duel, seat 3 may not draw seat 0 when seat 0 has drawn seat 3.
  const bool isMutual = candidate.opponentIndex == record.playerIndex;
  return IsDuel(records) || (!HasFought(record, candidate.playerIndex) && !isMutual);
}

bool FindOpponent(NetPlayer& record, const RoomRecords& records, int offset) {
  for (int step = 0; step < seatCount; ++step) {
    // At level 4, seat 6 with offset 0 starts at 10 % 8 = 2 and wraps round to 1.
    const int seat = (record.currentLvl + record.playerIndex + offset + step) % seatCount;
    if (!MayFight(record, records[seat], records)) continue;
    record.fightedOpponents.push_back(seat);
    record.opponentIndex = seat;
    return true;
  }
  return false;
}

/// False when a seat is left without an opponent.
bool TryPairing(RoomRecords& records, int offset) {
  // Reset for all before the first draw, or last round's opponents would count as taken.
  for (NetPlayer& record : records) record.opponentIndex = NetPlayer::unpaired;
  for (NetPlayer& record : records) {
    if (IsOut(record)) continue;
    if (IsCreepWave(record.currentLvl)) {
      record.opponentIndex = NetPlayer::creepOpponent;
      continue;
    }
    RefreshHistory(record, records);
    if (CountLiving(records) > 1 && !FindOpponent(record, records, offset)) return false;
  }
  return true;
}

}  // namespace

void SetOpponentIndex(RoomRecords& records) {
  // Without histories, one of any eight offsets in a row works.
  for (int offset = 0; !TryPairing(records, offset) && offset < seatCount; ++offset) {
    // At most nine passes: offset 0 with the histories, then 1 to 8 without. Clearing also drops
    // the draws of the failed pass.
    for (NetPlayer& record : records) record.fightedOpponents.clear();
  }
}

void SetEnemies(RoomRecords& records) {
  for (NetPlayer& record : records) {
    if (IsOut(record)) continue;
    if (IsCreepWave(record.currentLvl) || !IsSeat(record.opponentIndex)) {
      record.ClearEnemiesHand();
      record.enemiesBoardCharacters = CreepsOfRound(record.currentLvl);
    } else {
      // Players' fields are read and enemies' fields written, so the order of the seats does not
      // matter.
      record.enemiesHandCharacters = records[record.opponentIndex].playerHandCharacters;
      record.enemiesBoardCharacters = records[record.opponentIndex].playerBoardCharacters;
    }
  }
}

}  // namespace game
