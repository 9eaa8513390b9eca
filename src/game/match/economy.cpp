/*
 * Holds the rules for income, streaks, bounties, damage and levels, and applies them to a match
 * record. SettleRound ties most of them together: it books base income and interest as pending,
 * then lets the result change streaks, health and gold. The win gold goes straight to the record's
 * gold, while the other income waits in its own fields until it is paid out elsewhere.
 */
#include "game/match/economy.h"

#include <algorithm>
#include <array>

#include "game/battle/character_data.h"
#include "game/config/config.h"
#include "game/match/level_data.h"

namespace game {
namespace {

/// Rounds before this pay less, and neither streaks nor bounties.
constexpr int firstFullRound = 3;
constexpr int firstIncome = 2;
constexpr int fullIncome = 5;
constexpr int goldPerInterest = 10;
constexpr int maxInterest = 5;
constexpr int winGold = 1;
/// Each of these lengths that a streak has reached pays one gold.
constexpr int streakSteps[]{3, 5, 7};

struct Bounty {
  int gold = 0;
  // A negative round means that the bounty is paid in any round.
  int onlyInRound = -1;
};
/// By creep id.
constexpr Bounty bounties[]{{2}, {4}, {21}, {22}, {8}, {4}, {7}, {0}, {19}, {0}, {2, 39}, {6, 39}, {0}, {5}, {3}, {8}};
/// Round and gold.
constexpr std::pair<int, int> promisedBounties[]{{9, 10},  {14, 12}, {19, 14}, {24, 16}, {29, 18},
                                                 {34, 19}, {39, 20}, {44, 21}, {49, 22}};

/// The summons that are a hero in another form: bat, crow and golem.
constexpr int firstForm = 4;
constexpr int lastForm = 6;

// Strength 0 to 1 costs 3 health, 2 to 5 costs 5, 6 to 8 costs 7, and anything else, negative
// values included, costs 9.
int DamageOfStrength(int strength) {
  if (strength < 0 || strength >= 9) return 9;
  if (strength >= 6) return 7;
  return strength >= 2 ? 5 : 3;
}

/// Lengthens one streak, ends the other, and books what the streak pays.
void AdvanceStreak(MatchRecord& record, int& streak, int& ended) {
  // Creep waves neither lengthen nor end a streak.
  if (IsCreepWave(record.currentLvl)) return;
  ++streak;
  ended = 0;
  // `streak` and `ended` refer to the record's own fields, so this already sees the new length. A
  // third win in a row pays one gold at once.
  record.streakIncomeGold += CalculateStreak(record.winStreak, record.loseStreak, record.currentLvl);
}

}  // namespace

// Rounds 0, 1 and 2 pay 2, 3 and 4, and later ones pay 5.
int CalculateBaseIncome(int round) { return round >= 0 && round < firstFullRound ? firstIncome + round : fullIncome; }

// Whole tens only: 37 gold gives 3, and from 50 on it stays at 5.
int CalculateInterestIncome(int gold) { return std::min(maxInterest, gold / goldPerInterest); }

int GetWinIncome(int round) { return IsCreepWave(round) ? 0 : winGold; }

int CalculateStreak(int winStreak, int loseStreak, int round) {
  if (round < firstFullRound) return 0;
  const int streak = std::max(winStreak, loseStreak);
  // A streak of 5 has reached the steps 3 and 5 and pays 2; from 7 on it pays 3.
  return std::ranges::count_if(streakSteps, [streak](int step) { return streak >= step; });
}

int CalculateBounty(int creepId, int round) {
  if (round < firstFullRound || creepId < 0 || creepId >= std::ssize(bounties)) return 0;
  const Bounty bounty = bounties[creepId];
  // Creep 10 pays its 2 gold in round 39 and nothing in other rounds.
  return bounty.onlyInRound < 0 || bounty.onlyInRound == round ? bounty.gold : 0;
}

int CalculateMonsterKill(int round) {
  for (const auto& [promisedRound, gold] : promisedBounties) {
    if (promisedRound == round) return gold;
  }
  return 0;
}

int CalculateDamage(const CharacterData& enemy) {
  // A hero of cost 3 and level 1 has strength 3 - 1 + 2 = 4 and costs 5 health.
  if (enemy.IsHero()) return DamageOfStrength(enemy.cost - 1 + 2 * std::min(enemy.level, maxStar));
  if (enemy.isSummoned && enemy.id >= firstForm && enemy.id <= lastForm) {
    return Config::transformersDamage.at(enemy.level);
  }
  return DamageOfStrength(enemy.level);
}

int CalculateDamage(const UnitList& enemies) {
  int damage = 0;
  for (const UnitPtr& enemy : enemies) damage += CalculateDamage(*enemy);
  return damage;
}

int AddExperience(MatchRecord& record, int points) {
  if (record.playerLvl >= maxPlayerLevel) return 0;
  const int levelBefore = record.playerLvl;
  record.exp += points;
  // The step is looked up by the current level, so one large gain can pass several. With steps of
  // 4 and 6, 11 points from zero give two levels and leave 1.
  while (record.playerLvl < maxPlayerLevel && record.exp >= Config::playerExperienceSteps.at(record.playerLvl)) {
    record.exp -= Config::playerExperienceSteps.at(record.playerLvl);
    ++record.playerLvl;
  }
  // No experience is kept at the top level.
  if (record.playerLvl == maxPlayerLevel) record.exp = 0;
  return record.playerLvl - levelBefore;
}

void SettleRound(MatchRecord& record, RoundResult result, int damage) {
  record.baseIncomeGold += CalculateBaseIncome(record.currentLvl);
  // Taken before the win gold is added: a win with 49 gold earns interest of 4, although the gold
  // then becomes 50.
  record.interestIncomeGold += CalculateInterestIncome(record.gold);
  switch (result) {
    case RoundResult::WIN:
      ++record.winCount;
      AdvanceStreak(record, record.winStreak, record.loseStreak);
      record.maxWinStreak = std::max(record.maxWinStreak, record.winStreak);
      record.gold += GetWinIncome(record.currentLvl);
      break;
    case RoundResult::LOSE:
      ++record.loseCount;
      AdvanceStreak(record, record.loseStreak, record.winStreak);
      record.playerHealth = std::max(0, record.playerHealth - damage);
      break;
    // A draw ends both streaks, on creep waves too, and is counted neither as a win nor as a loss.
    case RoundResult::DRAW: record.winStreak = record.loseStreak = 0; break;
    case RoundResult::NONE: break;
  }
  // The cap applies to the gold in hand, not to the pending income.
  record.gold = std::min(record.gold, maxGold);
}

}  // namespace game
