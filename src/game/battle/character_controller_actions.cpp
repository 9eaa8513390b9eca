// Walking, attacking and casting.
#include "engine/scene/world.h"
#include "game/battle/attack_kinds.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_sheet.h"
#include "game/battle/effects/effect_move_positions.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/battle/i_skill.h"

namespace game {
namespace {

// Compared as a distance, since rounding may keep the position from matching the target exactly.
constexpr float arrivedWithin = 0.01f;

/// The only skills that change a creature's attacks; with any other it deals the plain hit.
bool IsCreatureSkill(Skill skill) {
  using enum Skill;
  return skill == RAVEN_EMISSARY_CREEP_SKILL || skill == EMPTY_SPACE_CREEP_SKILL || skill == SUMMON_WURM_CREEP_SKILL;
}

}  // namespace

void CharacterrController::StartMove(Vec3 newPosition) {
  if (_state != CharacterState::Idle) return;
  _moveTarget = newPosition;
  charObject->LookAt(newPosition);
  SetState(CharacterState::Move);
}

// Moves at most speed times the step: speed 3 and a step of 0.02 seconds give 0.06. Reaching the
// target makes the unit idle in the same step.
void CharacterrController::MoveLogicAction() {
  const Vec3 position = engine::MoveTowards(Position(), _moveTarget, currentData.speed * Time::Delta());
  charObject->SetPosition(position);
  if (glm::distance(position, _moveTarget) < arrivedWithin) SetState(CharacterState::Idle);
}

// Starts the swing and the wait, but deals nothing. The blow lands when the body raises its event,
// in EventAttack or EventRangeAttack.
void CharacterrController::StartAttack(Vec3 direction) {
  if (_state != CharacterState::Idle) return;
  charObject->LookAt(direction);
  SetState(CharacterState::Attack);
  if (currentData.skill) currentData.skill->OnAttackStarted();
  _attackTimer.SetOnOffTimer(true);
}

// Both copies must change: the timer serves the current fight, and currentData is what Reset
// builds the next timer from.
void CharacterrController::ChangeAttackDelay(float newAttackDelay) {
  currentData.attackDelay = newAttackDelay;
  _attackTimer.SetNewTime(newAttackDelay);
}

void CharacterrController::EventAttack() {
  if (Slashes(currentData.attackType)) {
    // Off first, so that a quick second blow starts it afresh.
    for (const bool shown : {false, true}) {
      ShowVisual(_autoAttackEffect, SceneEffectsHolder::SlashEffect, charObject, shown);
    }
  }
  AttackLogicAction();
}

void CharacterrController::EventRangeAttack() {
  const UnitRef& target = currentData.target;
  // The target may have been lost between the start of the swing and this event. No shot is made
  // then.
  if (!Shoots(currentData.attackType) || !target || !target->characterController) return;
  const ObjectRef shot = World::Current().Template(currentData.Sheet().shot)->Clone(worldCastHolder);
  shot->SetPosition(Muzzle()->Position());
  shot->SetActive(true);
  const auto mover = shot->Get<EffectMovePositions>();
  // The aim is read once, at launch, so the shot flies to that point even if the target walks on.
  // The damage waits for its arrival; WhileAlive ties the callback to this controller, which the
  // lambda captures by pointer.
  mover->SetPositions(std::vector{target->Controller().Aim()->Position()},
                      WhileAlive(*this, [this] { AttackLogicAction(); }));
  mover->StartEffect(true);
}

// Splash comes first and bypasses the skill, even for a hero. Otherwise LandAttack replaces the
// plain hit instead of adding to it, so dealing that damage is up to the skill.
void CharacterrController::AttackLogicAction() {
  if (Splashes(currentData.attackType)) {
    DealPlainHit();
    currentData.atack->DealSplashDamage(currentData);
  } else if (currentData.skill && (currentData.IsHero() || IsCreatureSkill(currentData.skillType))) {
    currentData.skill->LandAttack();
  } else {
    DealPlainHit();
  }
}

// The timer is replaced as a whole, so do this before StartSkill switches it on at its end; a call
// made during Activate is still in time.
void CharacterrController::SetSkillTimer() {
  if (currentData.skill) _skillTimer = GameTimer(currentData.skill->GetAnimationLenght());
}

void CharacterrController::StartSkill(Gamefield& gamefield, const UnitList& allCharactrers) {
  if (_state != CharacterState::Idle) return;
  // Emptied before Activate, so mana that a skill grants there is kept. The skill's effect itself
  // follows later, with EventSkill.
  currentData.SetCurrentMana(0);
  SetState(CharacterState::Skill);
  if (currentData.skill) currentData.skill->Activate(gamefield, allCharactrers);
  _skillTimer.SetOnOffTimer(true);
}

void CharacterrController::EventSkill() {
  // A clip plays on when its battle is over: what it would start then, nobody would step or end.
  if (!currentData.skill || !IsInRunningBattle()) return;
  currentData.skill->StartSkill();
  currentData.skill->SkillAction();
}

// Call it only after SetBattleController, since the battle is used without a check.
UnitPtr CharacterrController::SummonCreep(int summonID, Cell coord) {
  return _battleController->Host().Summon(*_battleController, summonID, currentData.isEnemy, coord);
}

}  // namespace game
