// A skill as its unit, the battle and the screens see it. The unit owns it for one round. See SkillBase.
#pragma once

#include <memory>
#include <string_view>

#include "game/battle/unit_types.h"

namespace game {

class Gamefield;

class ISkill : public Trackable {
 public:
  virtual ~ISkill() = default;

  virtual const SpriteName& SpriteSkill() const = 0;
  virtual std::string_view Name() const = 0;
  virtual std::string_view Description() const = 0;
  /// From 1, just cast, to 0, ready.
  virtual float GetCooldownPercent() const = 0;
  virtual float GetCooldownTime() const = 0;

  // A cast, in order. The last two come with the clip's event, so never for a cast that is cut short.

  virtual bool CheckCooldown() const = 0;
  virtual bool CheckRangeAndMana(Gamefield& board, const UnitList& allUnits) = 0;
  virtual void Activate(Gamefield& board, const UnitList& allUnits) = 0;
  virtual void StartSkill() = 0;
  virtual void SkillAction() = 0;

  /// The skill's frame step, at the end of each of its unit's.
  virtual void UpdateCooldown() = 0;
  virtual void SetCooldownToMax() = 0;
  virtual void ResetCooldown() = 0;
  /// Round end, just before the unit replaces this object with a fresh one: ends what would outlive it.
  virtual void ResetCachData() {}
  virtual void ResetTrigger() = 0;
  /// How long the unit stays in its cast.
  virtual float GetAnimationLenght() const = 0;

  // What happens to the unit, for the skills that care.

  virtual void OnAttackStarted() {}
  /// An ordinary attack reaches the unit's target, which may be none or fallen. By default, the plain hit.
  virtual void LandAttack() = 0;
  /// Before the bonus is added.
  virtual void OnCriticalHit() {}
  /// The unit is about to fall, or to be stunned, silenced, or turned into stone, a pig or a chest.
  virtual void OnInterrupted() {}
  /// The unit is about to act again after all that stopped it.
  virtual void OnCrowdControlEnded() {}
  /// The battle has been judged, and steps the skill no more.
  virtual void OnBattleEnded() {}
  /// The unit's last block has been used.
  virtual void DisableSkill() {}
  virtual bool MakesInvisible() const { return false; }
  virtual bool MakesMagicImmune() const { return false; }

  /// An effect of this skill has touched the model of some unit, friend or foe.
  virtual void DealDamageToChar(const ObjectRef& /*touched*/) {}
  /// The same for the burst of a shield that this skill gave to `bearer`.
  virtual void DealBurstDamageToChar(const ObjectRef& /*touched*/, CharacterData& /*bearer*/) {}
};

/// The unit's skill; null when it has none.
std::unique_ptr<ISkill> MakeSkill(CharacterData& unit);

}  // namespace game
