// The registry of the templates that a battle's effects are cloned from. Each is a file in data/effects, loaded at its
// first use in a world. The cosmetic effects are found by their looks instead.
#pragma once

#include <string>

#include "game/config/enumerators.h"
#include "game/core/engine_types.h"

namespace game {

/// The creatures that are tinted by their caster's star. The values are the summon ids.
NAMED_ENUM(SummonKind, int, SCORPION, STONE_GUARDIAN, PLANT, WURM, BAT, CROW, GOLEM)

struct SceneEffectsHolder {
  SceneEffectsHolder() = delete;

  /// Such as "effects/skills/deadly_throw".
  static std::string SkillEffectFile(Skill skill);
  static ObjectRef SkillEffect(Skill skill);

  static ObjectRef StunEffect();
  static ObjectRef StoneEffect();
  static ObjectRef SillenceEffect();
  static ObjectRef CritEffect();
  static ObjectRef ShieldEffect();
  static ObjectRef PigEffect();
  static ObjectRef SlashEffect();
  static ObjectRef TrailEffect();
  static ObjectRef LevelTwoEffect();
  static ObjectRef LevelThreeEffect();
  static ObjectRef SideRing(bool isEnemy);

  /// The colour of a summon or form, for its MaterialsRandomizator.
  static Color SummonMaterial(SummonKind kind, int star);
};

}  // namespace game
