// The base of the skills that bring a creature into the battle. The match removes the creature after the round.
#pragma once

#include "game/battle/battle_controller.h"
#include "game/battle/effects/effect_components.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/skills/shapes/battle_skill.h"
#include "game/skills/shapes/cells.h"

namespace game {

struct Companion {
  float health;
  float damage;
  std::optional<float> attackDelay = {};  ///< Else its template's.
};

class SummonSkill : public BattleSkill {
 protected:
  /// On the caster's side, with the caster's star and that star's colour.
  CharacterData& Summon(SummonKind kind, Cell cell) const {
    CharacterData& creature = *Controller().SummonCreep(static_cast<int>(kind), cell);
    creature.level = Star();
    const Color dye = SceneEffectsHolder::SummonMaterial(kind, Star());
    creature.Controller().Body()->Get<MaterialsRandomizator>()->SetMaterial(dye);
    return creature;
  }

  /// The battle's synergies come on top of these values.
  void SummonCompanion(SummonKind kind, Cell cell, const Companion& values) const {
    CharacterData& companion = Summon(kind, cell);
    companion.maxHealth = values.health;
    companion.SetStartingHealth(values.health);
    companion.damage = values.damage;
    if (values.attackDelay) companion.Controller().ChangeAttackDelay(*values.attackDelay);
    Battle().ApplyRacesClassesEffectsToSummonedCreature(companion);
  }
};

}  // namespace game
