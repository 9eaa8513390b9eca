// Equal heroes become one of the next star. The search is a pure rule, for the player and the bots alike; the two
// operations at the end carry it out on the own board and hand.
#pragma once

#include "game/match/match_record.h"

namespace game {

inline constexpr int copiesToCombine = 3;

/// How far different researchers among `heroes` have got: -1 below the first threshold, else 0 or 1. Researchers of
/// this star and below combine from two copies.
int AdditionalCheckForResearchers(const UnitList& heroes);

/// The first `count` of `heroes` with that id and star; none when there are fewer, or the star is the last.
UnitList FindCopies(const UnitList& heroes, int id, int star, int count);

/// The copies of the next combine, the one that stays first; none when nothing combines.
/// `heroes` is MatchRecord::OwnedHeroes(). `heldAside` counts as a last copy, if it is given.
UnitList FindCombine(const UnitList& heroes, const UnitPtr& heldAside = nullptr);

/// Tells the room that a seat's hero has gained a star.
void AnnounceCombine(int seat, const CharacterData& upgraded);

/// Combines the own heroes until nothing combines any more, and refreshes the page. The tutorial only refreshes.
void CheckCards();
/// Makes one combine of the own heroes, if they hold the copies.
bool CheckCardForUpgrade(int id, int star, int count);

}  // namespace game
