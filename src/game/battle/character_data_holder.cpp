/*
 * Builds one template unit for each sheet in the Roster when a world first needs them, and looks
 * them up by id. The Roster's order makes an id equal to its index, so a lookup needs no search.
 * Sprite names are derived from the names of the enumerators and kept for the process, while the
 * templates belong to the world.
 */
#include "game/battle/character_data_holder.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "game/battle/character_data.h"
#include "game/battle/character_sheet.h"

namespace game {
namespace {

/// `mark` is the flag that tells a creature of this list from a hero.
UnitList MakeTemplates(const std::vector<CharacterSheet>& sheets, bool CharacterData::*mark = nullptr) {
  UnitList templates;
  for (const CharacterSheet& sheet : sheets) {
    // The reference is to the unit and not to the list's element, so it would survive the list's
    // growth.
    CharacterData& made = *templates.emplace_back(std::make_shared<CharacterData>(sheet));
    if (mark) made.*mark = true;
  }
  return templates;
}

// Negative ids and ids past the end give null. std::ssize is signed, so the comparison with an int
// is sound.
UnitPtr Find(const UnitList& templates, int id) {
  return id >= 0 && id < std::ssize(templates) ? templates[id] : nullptr;
}

/// The sprites of data/ui/sprites/units.xml, such as "race-dark_elf".
template <class Kind>
const SpriteName& SpriteNameOf(std::string_view prefix, Kind kind) {
  // There is one list for each Kind, built with the prefix of the first call. A later call for the
  // same Kind with another prefix would still get the first names, so keep one prefix to a Kind.
  static const std::vector<SpriteName> names = [&] {
    std::vector<SpriteName> all;
    for (const Kind member : MembersOf<Kind>()) {
      all.push_back(fmt::format("{}-{}", prefix, engine::ToLower(NameOf(member))));
    }
    return all;
  }();
  // The value of the enumerator is the index, so MembersOf must list them in order from 0.
  return names.at(static_cast<std::size_t>(kind));
}

}  // namespace

CharacterDataHolder& CharacterDataHolder::Get() { return World::Current().System<CharacterDataHolder>(); }

CharacterDataHolder::CharacterDataHolder()
    : heroesData(MakeTemplates(Roster::Get().heroes)),
      creepsData(MakeTemplates(Roster::Get().creeps, &CharacterData::isCreep)),
      summonCreatures(MakeTemplates(Roster::Get().summons, &CharacterData::isSummoned)) {}

UnitPtr CharacterDataHolder::FindHero(int id) const { return Find(heroesData, id); }
UnitPtr CharacterDataHolder::FindCreep(int id) const { return Find(creepsData, id); }

const SpriteName& CharacterDataHolder::SpriteOf(Race race) { return SpriteNameOf("race", race); }

const SpriteName& CharacterDataHolder::SpriteOf(CharacterClass characterClass) {
  return SpriteNameOf("class", characterClass);
}

const SpriteName& CharacterDataHolder::SpriteOf(Skill skill) {
  static const SpriteName none;
  return skill == Skill::NONE ? none : SpriteNameOf("skill", skill);
}

ObjectRef CharacterDataHolder::LvlUpEffect() { return World::Current().Template("effects/level_up"); }
ObjectRef CharacterDataHolder::BarPrefab() { return World::Current().Template("units/bar"); }
ObjectRef CharacterDataHolder::ChestPrefab() { return World::Current().Template("effects/chest"); }

}  // namespace game
