// The registry of unit templates and of the icons and objects that go with them. One for each world.
#pragma once

#include <map>

#include "game/battle/unit_types.h"
#include "game/config/enumerators.h"

namespace game {

class CharacterDataHolder {
 public:
  static CharacterDataHolder& Get();
  CharacterDataHolder();

  /// The template with that id, or null.
  UnitPtr FindHero(int id) const;
  UnitPtr FindCreep(int id) const;

  static const SpriteName& SpriteOf(Race race);
  static const SpriteName& SpriteOf(CharacterClass characterClass);
  /// Empty for NONE.
  static const SpriteName& SpriteOf(Skill skill);

  // Templates to clone.
  static ObjectRef LvlUpEffect();
  static ObjectRef BarPrefab();
  static ObjectRef ChestPrefab();

  // In the order of the ids. Clone one to make a unit.
  const UnitList heroesData;
  const UnitList creepsData;
  const UnitList summonCreatures;

 private:
  friend class CharacterData;

  std::map<const void*, ObjectRef> _charPrefabs;  ///< By sheet; built at first use.
};

}  // namespace game
