/*
 * Finds groups of equal heroes and merges each into one hero of the next star. The search works on
 * plain lists and hands back the copies with the staying hero first. Combine then carries the
 * merge out on the own record, the held-aside hero and the page. CheckCards repeats search and
 * merge until nothing is found, so that one merge can feed the next, while CheckCardForUpgrade
 * makes a single merge for a given id and star.
 */
#include "game/match/combine.h"

#include <algorithm>
#include <set>
#include <span>

#include "game/battle/character_data.h"
#include "game/battle/synergy.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/match/units.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/player_hand_panel.h"

namespace game {
namespace {

// The held hero goes in last, so in a group of two or more it is used up and never the one that
// stays.
UnitList WithHeldAside(UnitList heroes, const UnitPtr& heldAside) {
  if (heldAside) heroes.push_back(heldAside);
  return heroes;
}

/// Raises the first of the own copies by a star, and uses the others up.
void Combine(const UnitList& copies) {
  UnitList cards = copies;
  // Heroes with a model are blanked, not erased, so the list keeps its length. This has to happen
  // before the removals below, while each copy is still where it was.
  std::ranges::replace_if(
      cards, [](const UnitPtr& copy) { return bool(ModelOf(*copy)); }, nullptr);

  // `copies` must not be empty. The search returns either a full group or nothing, and both
  // callers test for that.
  CharacterData& staying = *copies.front();
  ++staying.level;
  staying.ResetData();
  if (const ObjectRef model = ModelOf(staying)) MM::GameManager().ShowLvlUpEffect(model->Position());

  for (const UnitPtr& used : std::span(copies).subspan(1)) {
    UnitPtr& heldAside = MM::PlayerManager().Player().tempCombineData;
    // Checked before the board and the hand, so a held hero is simply let go. `copies` has its own
    // pointer, so `used` stays valid after the reset.
    if (used == heldAside) {
      heldAside.reset();
    } else if (ModelOf(*used)) {
      RemoveFromOwnBoard(used);
    } else {
      OwnRecord().RemoveCharacterFromHand(OwnRecord().HandIndexOf(*used));
    }
  }

  if (IsOnlineMatch()) AnnounceCombine(OwnSeat(), staying);
  if (auto* page = GetUIClass<GamePage>()) {
    page->AddCombineAnimation(std::move(cards));
    page->SetCardsCount();
  }
}

}  // namespace

// A set of ids makes duplicates count once. If the steps were 2 and 4, three different researchers
// would reach one step and give 1 - 1 = 0.
int AdditionalCheckForResearchers(const UnitList& heroes) {
  std::set<int> ids;
  for (const UnitPtr& hero : heroes) {
    if (hero->Has(CharacterClass::RESEARCHER)) ids.insert(hero->id);
  }
  const std::vector<int> steps = MakeSynergy(CharacterClass::RESEARCHER)->BuffSteps();
  return std::ranges::count_if(steps, [&ids](int step) { return std::ssize(ids) >= step; }) - 1;
}

UnitList FindCopies(const UnitList& heroes, int id, int star, int count) {
  if (star >= maxStar) return {};
  UnitList copies;
  for (const UnitPtr& hero : heroes) {
    if (hero->id == id && hero->level == star) copies.push_back(hero);
    if (std::ssize(copies) == count) return copies;
  }
  return {};
}

// Goes from the back of the list, so the last owned hero's group is tried first. The held hero can
// complete a group, but it starts none and does not count towards the researcher step.
UnitList FindCombine(const UnitList& heroes, const UnitPtr& heldAside) {
  const UnitList candidates = WithHeldAside(heroes, heldAside);
  const int researchStep = AdditionalCheckForResearchers(heroes);
  for (auto hero = heroes.rbegin(); hero != heroes.rend(); ++hero) {
    const int id = (*hero)->id;
    // For other heroes, -1 skips the pair loop. A researcher at step 1 tries pairs of star 0, then
    // of star 1, before three copies of its own star are looked for.
    const int lastPairStar = (*hero)->Has(CharacterClass::RESEARCHER) ? researchStep : -1;
    for (int star = 0; star <= lastPairStar; ++star) {
      if (UnitList pair = FindCopies(candidates, id, star, copiesToCombine - 1); !pair.empty()) return pair;
    }
    if (UnitList copies = FindCopies(candidates, id, (*hero)->level, copiesToCombine); !copies.empty()) return copies;
  }
  return {};
}

void AnnounceCombine(int seat, const CharacterData& upgraded) {
  MM::OnlineManager().SendEvent(RoomEventCode::HERO_LVL_UP,
                                {std::to_string(seat), upgraded.characterName, std::to_string(upgraded.level)});
}

void CheckCards() {
  while (!MM::GameManager().IsTutorial()) {
    // The owned heroes are read again on each pass, because Combine has just changed them. Each
    // merge uses up at least one hero, so the loop ends.
    const UnitList copies = FindCombine(OwnRecord().OwnedHeroes(), MM::PlayerManager().Player().tempCombineData);
    if (copies.empty()) break;
    Combine(copies);
  }
  if (auto* page = GetUIClass<GamePage>()) {
    page->ChangeFieldHeroesCount();
    page->ClearCharacterDataPanel();
    page->Hand().UpdateAllStars();
  }
}

// The caller chooses `count`, and the tutorial is not excluded here as it is in CheckCards.
bool CheckCardForUpgrade(int id, int star, int count) {
  const UnitList heroes = WithHeldAside(OwnRecord().OwnedHeroes(), MM::PlayerManager().Player().tempCombineData);
  const UnitList copies = FindCopies(heroes, id, star, count);
  if (!copies.empty()) Combine(copies);
  return !copies.empty();
}

}  // namespace game
