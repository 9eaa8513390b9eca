// Counts each side's races and classes, and lets those that reach a step act.
#include <algorithm>

#include "game/battle/battle_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/synergy.h"

namespace game {
namespace {

/// A race or class that a side carries: the first carrier's object, and how many different heroes carry it.
struct Carried {
  Synergy* synergy;
  int kind;
  int count = 0;
};

// `kinds` and `objects` run in parallel: objects[i] belongs to kinds[i], so the second list must
// not be the shorter one.
template <class Kind, class Objects>
void Count(const std::vector<Kind>& kinds, const Objects& objects, std::vector<Carried>& carried) {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int kind = static_cast<int>(kinds[i]);
    auto entry = std::ranges::find(carried, kind, &Carried::kind);
    // Inserting at the end keeps the order of first appearance. `insert` returns an iterator to
    // the new entry, which is needed because the old one is no longer valid. The count starts at 0
    // and is raised just below.
    if (entry == carried.end()) entry = carried.insert(entry, {objects[i].get(), kind});
    ++entry->count;
  }
}

/// The first copy of each hero.
std::vector<const CharacterData*> DifferentHeroes(const UnitList& side) {
  // Two copies of one hero and a single other hero of the same race count as 2, not 3. Units that
  // are not heroes count for nothing.
  std::vector<const CharacterData*> heroes;
  for (const UnitPtr& unit : side) {
    if (unit->IsHero() && std::ranges::count(heroes, unit->id, &CharacterData::id) == 0) heroes.push_back(unit.get());
  }
  return heroes;
}

std::vector<Carried> CountRaces(const UnitList& side) {
  std::vector<Carried> carried;
  for (const CharacterData* hero : DifferentHeroes(side)) Count(hero->racesTypes, hero->races, carried);
  return carried;
}

std::vector<Carried> CountClasses(const UnitList& side) {
  std::vector<Carried> carried;
  for (const CharacterData* hero : DifferentHeroes(side)) Count(hero->classesTypes, hero->classes, carried);
  return carried;
}

}  // namespace

// Runs once, as the battle is built: it only appends, so a second run would enter each active
// synergy twice. Summons that join later do not change the counts.
void BattleController::SetSynergyEffects() {
  for (const auto count : {CountRaces, CountClasses}) {
    for (const bool isEnemy : {false, true}) {
      const UnitList& allyes = isEnemy ? _enemy : _player;
      const UnitList& enemies = isEnemy ? _player : _enemy;
      for (const Carried& carried : count(allyes)) {
        // Also called for counts that reach no step; whether the synergy is active is asked only
        // afterwards.
        carried.synergy->SetEffect(carried.count, allyes, enemies);
        if (carried.synergy->IsActive()) _synergies.push_back({carried.synergy, isEnemy});
      }
    }
  }
}

void BattleController::UpdateSynergies() {
  for (const SideSynergy& side : _synergies) {
    if (side.synergy) side.synergy->Update();
  }
}

void BattleController::ApplyRacesClassesEffectsToSummonedCreature(CharacterData& summonedCharacter) {
  for (const SideSynergy& side : _synergies) {
    // Synergies of both sides are applied; the flag tells whether the summon belongs to the
    // synergy's own side.
    if (side.synergy) side.synergy->ApplyEffectToSummon(summonedCharacter, summonedCharacter.isEnemy == side.isEnemy);
  }
}

}  // namespace game
