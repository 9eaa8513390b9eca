// What one player has in a match. The single-player match keeps one inside Player, an online match one in every
// seat's NetPlayer; the rules are written once, for this.
#pragma once

#include <string>

#include "game/battle/unit_types.h"

namespace game {

/// The seat of the single-player match, wherever an operation takes a seat.
inline constexpr int soloSeat = -1;
inline constexpr int seatCount = 8;
/// Every hand list has this many places; HandSize says how many of them a round may use.
inline constexpr int playersHandMaxCount = 10;
inline constexpr int maxPlayerLevel = 9;
inline constexpr int maxPlayerHealth = 100;
inline constexpr int maxGold = 100;
inline constexpr int startingGold = 1;
inline constexpr int maxStar = starCount - 1;
/// The single-player match is won by whoever outlasts this many rounds.
inline constexpr int soloRoundCount = 100;

/// A board is this many cells across. Its player's heroes are placed in the near half, the enemy in the far one.
inline constexpr int boardSize = 8;
inline constexpr int halfBoardRows = boardSize / 2;

inline bool IsOwnHalf(Cell cell) { return cell.x >= 0 && cell.x < boardSize && cell.y >= 0 && cell.y < halfBoardRows; }
/// The cell as the opponent sees it.
inline Cell Mirrored(Cell cell) { return boardSize - 1 - cell; }
inline bool IsEnemyHalf(Cell cell) { return IsOwnHalf(Mirrored(cell)); }

/// The hand places that a round may use: 8, then 9 from round 14 and 10 from round 24.
int HandSize(int round);
inline UnitList EmptyHand() { return UnitList(playersHandMaxCount); }

struct MatchRecord {
  std::string playerName;
  int playerLvl = 0;
  int currentLvl = 0;  ///< The round, from 0.
  int playerHealth = 0;
  int gold = 0;
  int exp = 0;
  int winStreak = 0;
  int loseStreak = 0;
  int winCount = 0;
  int loseCount = 0;
  int maxWinStreak = 0;
  // Earned at a round's end, paid when the next shop opens.
  int baseIncomeGold = 0;
  int interestIncomeGold = 0;
  int streakIncomeGold = 0;
  UnitList playerHandCharacters = EmptyHand();  ///< Null for an empty place.
  UnitList playerBoardCharacters;               ///< Summons too, while a battle runs.
  UnitList enemiesBoardCharacters;

  void ClearPlayersHand() { playerHandCharacters = EmptyHand(); }
  /// Into place `index` if that is empty, else into the first empty one; nothing when the hand is full.
  void AddCharacterToHand(UnitPtr hero, int index = -1);
  void RemoveCharacterFromHand(int index);
  /// The place of this very hero, or -1.
  int HandIndexOf(const CharacterData& hero) const;
  /// All ten places, also those that the round does not show yet.
  bool IsHandFull() const;
  /// Whether the hand holds fewer heroes than the round allows.
  bool HaveFreeSlots() const;

  int BoardLimit() const { return playerLvl + 1; }
  int PendingIncome() const { return baseIncomeGold + interestIncomeGold + streakIncomeGold; }
  void ClearPendingIncome();
  /// Without the empty places.
  UnitList HandHeroes() const;
  /// The board's heroes, then the hand's: no empty places and no summons.
  UnitList OwnedHeroes() const;
};

}  // namespace game
