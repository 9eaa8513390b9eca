// How a round's outcome turns into gold, health and experience. Pure rules: they need no scene.
#pragma once

#include "game/config/enumerators.h"
#include "game/match/match_record.h"

namespace game {

inline constexpr int expPerRound = 1;

int CalculateBaseIncome(int round);
int CalculateInterestIncome(int gold);
int GetWinIncome(int round);
int CalculateStreak(int winStreak, int loseStreak, int round);
/// What killing this creep in this round pays.
int CalculateBounty(int creepId, int round);
/// The bounty that the income preview promises for a round.
int CalculateMonsterKill(int round);
/// The health that one enemy left standing costs.
int CalculateDamage(const CharacterData& enemy);
int CalculateDamage(const UnitList& enemies);

/// Adds experience, carrying it over from level to level, and answers the levels gained.
int AddExperience(MatchRecord& record, int points);

/// Books the record's round: adds to the pending income, counts the result and its streak, pays the win gold and,
/// for a loss, takes `damage` from the health. The round counter is the caller's to raise.
void SettleRound(MatchRecord& record, RoundResult result, int damage);

}  // namespace game
