/*
 * Keeps a player's hand as a list of fixed places where null marks a gap, so a hero keeps its
 * index while others come and go. Adding, removing and searching work over all places, and only
 * HaveFreeSlots applies the round's limit from HandSize. HandHeroes and OwnedHeroes build compact
 * lists, whose positions no longer match the hand's places.
 */
#include "game/match/match_record.h"

#include <algorithm>

#include "game/battle/character_data.h"

namespace game {
namespace {

constexpr int firstHandSize = 8;
constexpr int handGrowsInRounds[]{14, 24};

bool IsEmptyPlace(const UnitPtr& place) { return !place; }

}  // namespace

int HandSize(int round) {
  return firstHandSize + std::ranges::count_if(handGrowsInRounds, [round](int first) { return round >= first; });
}

void MatchRecord::AddCharacterToHand(UnitPtr hero, int index) {
  UnitList& hand = playerHandCharacters;
  // A negative index or a taken place falls through to the first gap. An index past the end makes
  // at() throw.
  const auto place = index >= 0 && !hand.at(index) ? hand.begin() + index : std::ranges::find_if(hand, IsEmptyPlace);
  if (place != hand.end()) *place = std::move(hero);
}

void MatchRecord::RemoveCharacterFromHand(int index) { playerHandCharacters.at(index).reset(); }

int MatchRecord::HandIndexOf(const CharacterData& hero) const {
  // Compares addresses, so a clone with equal values is not found.
  const auto place = std::ranges::find(playerHandCharacters, &hero, &UnitPtr::get);
  return place == playerHandCharacters.end() ? -1 : static_cast<int>(place - playerHandCharacters.begin());
}

bool MatchRecord::IsHandFull() const { return std::ranges::none_of(playerHandCharacters, IsEmptyPlace); }

bool MatchRecord::HaveFreeSlots() const {
  // Counts heroes, not places: eight heroes in round 0 leave no free slot, although two places are
  // still null.
  const auto held = std::ssize(playerHandCharacters) - std::ranges::count_if(playerHandCharacters, IsEmptyPlace);
  return held < HandSize(currentLvl);
}

void MatchRecord::ClearPendingIncome() { baseIncomeGold = interestIncomeGold = streakIncomeGold = 0; }

UnitList MatchRecord::HandHeroes() const {
  UnitList heroes = playerHandCharacters;
  std::erase(heroes, nullptr);
  return heroes;
}

UnitList MatchRecord::OwnedHeroes() const {
  UnitList heroes;
  for (const UnitList* list : {&playerBoardCharacters, &playerHandCharacters}) {
    for (const UnitPtr& unit : *list) {
      if (unit && !unit->isSummoned) heroes.push_back(unit);
    }
  }
  return heroes;
}

}  // namespace game
