// A unit in the scene: its model and bar, its state, and everything that it does to other units.
// The battle decides what an idle unit does next; the controller carries that out over the following frames.
// The unit owns it, from CreateModel until Destroy.
#pragma once

#include <optional>
#include <string_view>

#include "game/battle/character_bar.h"
#include "game/battle/rogue_moovement_controller.h"
#include "game/battle/unit_types.h"
#include "game/config/enumerators.h"
#include "game/core/game_timer.h"

namespace game {

class BattleController;
class Gamefield;
class UnholyShieldEffect;

enum class CharacterState {
  Idle,
  Move,
  Attack,
  Skill,
  Stun,  ///< Also stone, pig and chest.
  Die,   ///< Also a hero whose place a summoned form has taken.
};

// The names under which the controller looks for these models below its cast holder.
inline constexpr std::string_view pigName = "PigPrefab(Clone)";
inline constexpr std::string_view chestName = "ChestClass";

constexpr float PercentOf(float value, float percent) { return value * percent / 100; }
/// What is left of a damage after that much armor or magic resist, as a factor.
float ResistanceMultiplier(float resistance);
/// Rolls 1 to 100 against a percentage. A chance of 0 is not rolled.
bool RollChance(float percent);

class CharacterrController final : public Trackable {
 public:
  CharacterrController(ObjectRef createdObject, CharacterData& data);
  CharacterrController(const CharacterrController&) = delete;

  /// Removes the model and the bar, and with them this controller.
  void Destroy();
  /// Round end, after the unit's stats have been restored.
  void Reset();
  /// The frame step, which the battle runs.
  void Update();

  CharacterState State() const { return _state; }
  void SetState(CharacterState state);

  /// The battle that the unit is in, or was in last; may be empty.
  const Handle<BattleController>& Battle() const { return _battleController; }
  void SetBattleController(BattleController& battle);
  bool IsInRunningBattle() const;

  // The model.

  /// Moves the model, and the bar with it.
  void PlaceAt(Vec3 position);
  Vec3 Position() const { return charObject->Position(); }
  /// Where shots fly when this unit is their target.
  ObjectRef Aim() const;
  /// Where the unit's own shots start.
  ObjectRef Muzzle() const;
  /// The visible figure, whose object carries the animator.
  ObjectRef Body() const;
  /// The size and the marks of a star.
  void SetPlayerLevelEffect(int level);
  /// Stops running on the spot, or cheers, until the reset.
  void ShowBattleEnd(bool hasWon);
  /// On the board that the camera shows. Only what is seen or heard may depend on it.
  bool IsInView() const;
  /// Plays an effect's sound at the model, if that is in view.
  void PlaySound(SoundCode code) const;

  // Actions. The three starts do nothing unless the unit is idle.

  void StartMove(Vec3 newPosition);
  void StartAttack(Vec3 direction);
  void StartSkill(Gamefield& gamefield, const UnitList& allCharactrers);
  void SetSkillTimer();
  /// An attack under way starts its wait anew.
  void ChangeAttackDelay(float newAttackDelay);
  /// A creature of this unit's side, in its battle.
  UnitPtr SummonCreep(int summonID, Cell coord);

  // Damage, called on the one who deals it. A fallen target takes none.

  /// An ordinary attack, with evasion, critical hits, life steal and what races add to a hit.
  void DealAADamage(CharacterData& target, float physicalDmg);
  /// That, with the unit's own damage, on its target if it has one.
  void DealPlainHit();
  void DealPhysicalDamage(CharacterData& target, float physicalDmg);
  void DealMagicalDamage(CharacterData& target, float skillDmg);
  /// Counts in full for the meter, whatever the target lacked.
  void Heal(CharacterData& target, float health);

  // Crowd control. It spares the fallen and the magic-immune; of two of a kind, the one that lasts longer holds.

  static void StunTarget(CharacterData& target, float stunTime);
  static void SilenceTarget(CharacterData& target, float silenceTime);
  static void RockTarget(CharacterData& target, float rockTime);
  /// The caller puts the pig under the target's cast holder.
  static void TurnTargetIntoPig(CharacterData& target, float pigTime);
  /// On this unit. The caller puts the chest under its cast holder.
  void TurnIntoTreasureMonster(float time);
  /// This unit leaves the fight until the reset; the caller summons its form.
  void Transformation(float transformationTime);

  // The battle meter.

  void SetDpsAndHeal(float totalDmg, float healing);
  float GetDmg() const { return allBattleDMG; }
  float GetHeal() const { return allHealing; }
  float GetDps() const { return dps; }

  CharacterData& currentData;
  const ObjectRef charObject;
  const ObjectRef scaler;           ///< Holds the visible body.
  const ObjectRef castHolder;       ///< For effects that follow the unit. Emptied at round end.
  const ObjectRef worldCastHolder;  ///< For effects that stay where they are put. Emptied at round end.
  const Handle<Animator> charAnimator;
  CharacterBar characterBar;
  std::optional<RogueMoovementController> rogueMovementController;
  ObjectRef soldierShieldEffect;
  Handle<UnholyShieldEffect> unholyShield;  ///< Bursts when the unit's shield is used up.

  bool isSilenced = false;
  float movementTime = 0;  ///< Seconds spent walking.
  float allBattleDMG = 0;
  float allHealing = 0;
  float dps = 0;

 private:
  // character_controller.cpp
  void AnimateState();
  void FitAttackClip();
  void Fall();
  /// False when the step ends here.
  bool UpdateState();
  /// Shows or hides a visual that is cloned when first shown, and again if something has destroyed it.
  static void ShowVisual(ObjectRef& visual, ObjectRef (*prefab)(), const ObjectRef& parent, bool shown);

  // character_controller_actions.cpp
  void MoveLogicAction();
  void AttackLogicAction();
  void EventAttack();
  void EventRangeAttack();
  void EventSkill();

  // character_controller_damage.cpp
  bool IsEvadedBy(const CharacterData& target) const;
  /// The percent that a critical hit adds, if this is one.
  std::optional<float> RollCriticalHit() const;
  void GetCrit() const;
  /// What blocks and shields let through to this unit.
  float Absorb(float damage);
  void DealDamage(CharacterData& target, float damage, float resistance);
  void ShowHit();
  void AddManaOhHit(CharacterData& target, float totalDmg);

  // character_controller_crowd_control.cpp
  /// Starts or prolongs one of a unit's countdowns; the unit's controller when that has started it, else null.
  static CharacterrController* Afflict(CharacterData& unit, GameTimer CharacterrController::*timer, float time);
  void Disable();
  void SetStan(bool shown);
  void EnableSilence(bool value);
  void ShowStone(bool shown);
  void UpdateSilence();
  bool UpdateCrowdControl();
  bool ActAgainIfFree();
  void RemoveFromCastHolder(std::string_view name);
  void ResetCrowdControl();

  CharacterState _state = CharacterState::Idle;
  Handle<BattleController> _battleController;
  Vec3 _moveTarget{0};
  bool _getAnimationSpeed = false;  ///< The attack's clip has yet to be fitted to the attack delay.

  GameTimer _attackTimer;
  GameTimer _skillTimer;
  GameTimer _stunTimer;
  GameTimer _silencedTimer;
  GameTimer _rockTimer;
  GameTimer _pigTimer;
  GameTimer _treasureMonsterTimer;
  GameTimer _transformationTimer;

  bool _isRogue;
  ObjectRef _autoAttackEffect;
  ObjectRef _stunEffect;
  ObjectRef _silenceEffect;
  ObjectRef _stoneEffect;
  ObjectRef _rogueTrail;
  ObjectRef _levelTwoProgressEffect;
  ObjectRef _levelThreeProgressEffect;
};

}  // namespace game
