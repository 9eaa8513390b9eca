// The values of a unit that a battle may change, and that go back to the template's afterwards.
#pragma once

#include <algorithm>
#include <vector>

#include "game/config/enumerators.h"

namespace game {

/// A number that keeps itself within 0 to 100.
class Percent {
 public:
  constexpr Percent(float value = 0) : _value(std::clamp(value, 0.0f, 100.0f)) {}
  constexpr operator float() const { return _value; }
  Percent& operator+=(float added) { return *this = _value + added; }

 private:
  float _value;
};

struct CharacterStats {
  float maxHealth = 0;
  int armor = 0;
  float magicResist = 0;
  float damage = 0;
  float attackDelay = 1;  ///< Seconds. In a battle, change it through the controller's ChangeAttackDelay.
  float speed = 2;        ///< Cells a second.
  Range rangeType = Range::MELEE;

  // Given by races and classes.
  Percent evasionChance;
  Percent evasionCancleChance;  ///< Of landing a hit that the target has evaded.
  Percent silenceChance;
  float silenceTime = 0;
  Percent turnIntoRockChance;  ///< Of turning a melee attacker to stone.
  float turnIntoRockTime = 0;
  Percent lifeStealing;
  std::vector<float> critChances;
  std::vector<float> critPercents;  ///< What each of those chances adds to the hit.

  // Given by skills.
  float unholyShieldStrenght = 0;
  float unholyShieldExplosionDamage = 0;
  int swarmOfSteelShieldBlocksCount = 0;
  int swarmOfSteelShieldAttacksCount = 0;
  float swarmOfSteelShieldAdditionalDamage = 0;
  bool isCorrosiceSpillArmorRedused = false;
  int corrosiveSpillArmorTaken = 0;
  float entrancingSmileBonusPhysicalDamagePercent = 0;
};

}  // namespace game
