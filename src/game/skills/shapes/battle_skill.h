// The base of the game's skills, with the moves that they are made of: picking a target, showing an effect, shooting.
// A skill overrides CastOn for a cast at a random target or Cast for any other, and Hit if its effect does the hitting.
#pragma once

#include <span>

#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/gamefield.h"
#include "game/battle/skill_base.h"

namespace game {

/// A range that reaches every cell from any other.
inline constexpr int wholeBoard = Gamefield::FIELD_SIZE;
inline constexpr bool withInvisibles = true;

// How high above a unit's feet an effect is shown.
inline constexpr float atFeet = 0;
inline constexpr float atHead = 1;
inline constexpr float overHead = 1.5f;

struct EffectOptions {
  std::string_view part = {};  ///< A child of the skill's template, to be shown in place of the whole.
  float seconds = 0;           ///< Replaces the time of its auto-off.
};

/// Undo it by dividing, which keeps what others have changed meanwhile.
void ScaleAttackDelay(CharacterData& unit, float factor);
/// Ends an effect early, if it is still there.
void EndEffect(const ObjectRef& effect);
/// Turns an object towards a point without tilting it.
void TurnTowards(const ObjectRef& object, Vec3 point);
/// Drops the fallen from the list. None when nobody is left.
UnitRef PickRandomLive(UnitRefs& candidates);

class BattleSkill : public SkillBase {
 public:
  bool CheckRangeAndMana(Gamefield& board, const UnitList& allUnits) override;
  void SkillAction() override;
  void DealDamageToChar(const ObjectRef& touched) final;

 protected:
  /// What a skill needs beyond its `info`; asked when all else is ready.
  virtual bool Prepare() { return true; }
  /// At the clip's event. By default it faces a random live target and casts on that.
  virtual void Cast();
  virtual void CastOn(CharacterData& /*target*/) {}
  /// A shot or trigger volume of this skill has reached a living opponent.
  virtual void Hit(CharacterData& /*victim*/) {}

  void Face(Cell cell) const;
  UnitRef FaceRandomLiveTarget();
  /// Those of the targets that are still alive.
  UnitRefs LiveTargets() const;
  /// The living units of one side, in the battle's order, wherever they stand.
  UnitRefs Allies() const { return LivingSide(Caster().isEnemy); }
  UnitRefs Opponents() const { return LivingSide(!Caster().isEnemy); }
  /// Cell by cell, so an opponent comes as often as its cell does. The invisible and magic-immune come too.
  UnitRefs OpponentsOn(std::span<const Cell> cells) const;
  /// Whoever attacks `unit` attacks `replacement`, or looks for a new target.
  void RedirectAttackers(CharacterData& unit, const UnitRef& replacement = {}) const;

  void DealMagic(CharacterData& victim, float damage) const { Controller().DealMagicalDamage(victim, damage); }
  void DealPhysical(CharacterData& victim, float damage) const { Controller().DealPhysicalDamage(victim, damage); }
  static void Stun(CharacterData& victim, float seconds) { CharacterrController::StunTarget(victim, seconds); }
  static void Silence(CharacterData& victim, float seconds) { CharacterrController::SilenceTarget(victim, seconds); }
  void PlaySound(SoundCode code) const { Controller().PlaySound(code); }

  // Copies of the skill's template, switched on. What their trigger volumes touch comes to Hit.

  /// It moves with the unit.
  ObjectRef ShowEffectOn(const CharacterData& unit, float height = atFeet, EffectOptions options = {}) const;
  /// It stays where it is put.
  ObjectRef ShowEffectAt(Vec3 position, EffectOptions options = {}) const;
  ObjectRef ShowEffectAt(Cell cell, EffectOptions options = {}) const;
  static Vec3 Above(const CharacterData& unit, float height);
  Vec3 MuzzlePosition() const { return Controller().Muzzle()->Position(); }

  /// The effect chases the target, and hits it on arrival.
  void ShootAt(CharacterData& target);
  /// The effect flies from `start` through the target's cell and on past the board.
  void ShootThrough(const CharacterData& target, Vec3 start) const;

 private:
  UnitRefs LivingSide(bool isEnemy) const;
  ObjectRef MakeEffect(const ObjectRef& parent, EffectOptions options) const;
};

}  // namespace game
