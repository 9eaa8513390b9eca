// A skill whose shot hops from one opponent to another near it, never twice in a row onto the same.
// The count and the shot belong to the skill, not to a flight: when two chains overlap, both use the newer one's.
#pragma once

#include "game/skills/shapes/battle_skill.h"

namespace game {

class BouncingSkill : public BattleSkill {
 protected:
  /// Shoots at `first`, if there is one, for at most that many hits.
  void StartChain(const UnitRef& first, int hits);
  UnitRef SearchNextTarget(const CharacterData& struck) const;

  ObjectRef shot;

 private:
  void FlyTo(const UnitRef& target);
  void DealSkillDmg(const UnitRef& target);

  int _repeatCounter = 0;
};

}  // namespace game
