// The controller's life, model and states.
#include "game/battle/character_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/battle/attack_kinds.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_event.h"
#include "game/battle/character_sheet.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/battle/i_skill.h"
#include "game/core/i_sound_manager.h"
#include "game/core/mm.h"
#include "game/core/object_controler.h"

namespace game {
namespace {

constexpr float growthPerStar = 0.1f;
/// For each frame step, of which a fallen unit gets two a frame while it is in the battle's list.
const Vec3 sinkingVelocity{0, -1, 0};

}  // namespace

// The members are initialised in the order the class declares them, and the later ones read the
// earlier: scaler needs charObject, and charAnimator needs scaler. Keep that order in the class
// when you add or move a member.
CharacterrController::CharacterrController(ObjectRef createdObject, CharacterData& data)
    : currentData(data),
      charObject(std::move(createdObject)),
      scaler(charObject->Get("Scaler")),
      castHolder(charObject->Get("CastHolder")),
      worldCastHolder(World::Current().Root().Get("GlobalCastHolder")),
      charAnimator(scaler->Get<Animator>("Body")),
      characterBar(data, charObject),
      _attackTimer(data.attackDelay),
      _isRogue(data.Has(CharacterClass::ROGUE)) {
  const auto events = Body()->Require<CharacterEvent>();
  // Plain and splash blows share one handler, because AttackLogicAction goes by the unit's attack
  // type and not by the event that came in.
  events->OnAttack.Subscribe(*this, &CharacterrController::EventAttack);
  events->OnSplashRangeAttack.Subscribe(*this, &CharacterrController::EventAttack);
  events->OnRangeAttack.Subscribe(*this, &CharacterrController::EventRangeAttack);
  events->OnSkill.Subscribe(*this, &CharacterrController::EventSkill);
  // Stays empty for other units, so test it before use, as Reset does.
  if (_isRogue || data.Sheet().leaps) rogueMovementController.emplace();
  SceneEffectsHolder::SideRing(data.isEnemy)->Clone(charObject);
}

void CharacterrController::Destroy() {
  characterBar.Destroy();
  if (charObject) {
    charObject->SetActive(false);  // Nothing may touch it for the rest of the frame.
    charObject->Destroy();
  }
  // currentData refers to the unit, which owns this controller. Resetting characterController ends
  // this object, so that line must stay last and no member may be used after it.
  currentData.atack.reset();
  currentData.characterController.reset();
}

// The timer is rebuilt from the restored attackDelay, which drops what ChangeAttackDelay did
// during the round. Crowd control is cleared before SetState, so that the model is active again
// when the idle clip starts and no stone countdown freezes it.
void CharacterrController::Reset() {
  _attackTimer = GameTimer(currentData.attackDelay);
  _skillTimer.ClearCurrentValue();
  _getAnimationSpeed = false;
  ResetCrowdControl();
  castHolder->DestroyChildren();
  if (rogueMovementController) rogueMovementController->Reset();
  if (_rogueTrail) _rogueTrail->SetActive(false);
  if (soldierShieldEffect) soldierShieldEffect->SetActive(false);
  charAnimator->SetBool("Victory", false);
  SetState(CharacterState::Idle);
  characterBar.Update();
  allBattleDMG = allHealing = dps = movementTime = 0;
}

void CharacterrController::SetBattleController(BattleController& battle) { _battleController = battle; }

// The handle outlives the fight, so having a battle is not enough: isFight tells whether it still
// runs.
bool CharacterrController::IsInRunningBattle() const { return _battleController && _battleController->isFight; }

void CharacterrController::PlaceAt(Vec3 position) {
  charObject->SetPosition(position);
  characterBar.RepositionBar();
}

ObjectRef CharacterrController::Aim() const { return charObject->Get<ObjectControler>()->Aim; }

ObjectRef CharacterrController::Muzzle() const { return charObject->Get("Muzzle"); }

ObjectRef CharacterrController::Body() const { return charAnimator->Owner(); }

// Levels count from 0: level 0 gives scale 1 and no mark, level 1 gives 1.1 and the first mark,
// level 2 gives 1.2 and the second. Each call also hides the mark that does not fit.
void CharacterrController::SetPlayerLevelEffect(int level) {
  scaler->SetLocalScale(Vec3{1 + growthPerStar * static_cast<float>(level)});
  ShowVisual(_levelTwoProgressEffect, SceneEffectsHolder::LevelTwoEffect, charObject, level == 1);
  ShowVisual(_levelThreeProgressEffect, SceneEffectsHolder::LevelThreeEffect, charObject, level == 2);
}

// Without a main camera nothing is in view, so PlaySound stays silent.
bool CharacterrController::IsInView() const {
  const Handle<Camera> camera = Camera::Main();
  return camera && glm::distance(camera->Owner().Position(), Position()) < camera->Range();
}

void CharacterrController::PlaySound(SoundCode code) const {
  if (IsInView()) MM::SoundManager().PlaySound(code, false, charObject);
}

// Hiding a visual that was never shown clones nothing. The reference lets the new clone land in
// the caller's member, where the next call finds it.
void CharacterrController::ShowVisual(ObjectRef& visual, ObjectRef (*prefab)(), const ObjectRef& parent, bool shown) {
  if (shown && !visual) visual = prefab()->Clone(parent);
  if (visual) visual->SetActive(shown);
}

// Replaces any state without a check. The idle test is left to StartMove, StartAttack and
// StartSkill, so that stun and death can cut into an action.
void CharacterrController::SetState(CharacterState state) {
  _state = state;
  AnimateState();
}

// Also called without a change of state, by ActAgainIfFree, to restore the clip of a body that was
// hidden.
void CharacterrController::AnimateState() {
  using enum CharacterState;
  Animator& animator = *charAnimator;
  animator.SetBool("Run", _state == Move);
  animator.SetBool("Stunned", _state == Stun);
  if (_state != Skill && currentData.skill) currentData.skill->ResetTrigger();
  // Only a request: the attack's clip may not be known yet, so Update tries FitAttackClip on each
  // step until it succeeds.
  _getAnimationSpeed = _state == Attack;
  if (_state == Attack) return currentData.atack->Atack();

  currentData.atack->ResetTrigger();
  // A stunned unit moves in its clip, a stone one stands still. For every other state but Attack,
  // speed 1 undoes the speed fitted to the last attack.
  const bool isStatue = _state == Stun && _rockTimer.IsTimerOn();
  animator.SetSpeed(isStatue ? 0 : 1);
  if (_state == Idle) animator.Play("Idle");
  if (_state == Stun) animator.Play("Stunned");
  if (_state == Die) animator.Play("Die");
}

void CharacterrController::ShowBattleEnd(bool hasWon) {
  charAnimator->SetBool("Run", false);
  if (!hasWon) return;
  charAnimator->SetBool("Victory", true);
  // The winner may have been stopped in an attack with a fitted speed, or as stone at speed 0,
  // which would spoil the cheer.
  charAnimator->SetSpeed(1);
}

// Death is looked at before the state, so a unit at 0 health does not walk or finish its wait in
// that step. Once Fall has set Die, later steps only sink the model and step the skill's cooldown,
// and Fall does not run again.
void CharacterrController::Update() {
  if (_isRogue) ShowVisual(_rogueTrail, SceneEffectsHolder::TrailEffect, scaler, true);
  if (_getAnimationSpeed) FitAttackClip();
  if (_state == CharacterState::Die) {
    charObject->SetPosition(Position() + sinkingVelocity * Time::Delta());
  } else if (currentData.CurrentHealth() <= 0) {
    return Fall();
  } else {
    UpdateSilence();
    if (!UpdateState()) return;
  }
  if (currentData.skill) currentData.skill->UpdateCooldown();
}

void CharacterrController::FitAttackClip() {
  const engine::Clip* clip = charAnimator->NextClip();
  if (!clip) return;
  _getAnimationSpeed = false;
  // A clip of 1.5 seconds with a delay of 0.75 plays at speed 2, so one swing fills one delay. The
  // lower bound keeps a delay of 0 from dividing by zero.
  charAnimator->SetSpeed(clip->length / std::max(_attackTimer.GetMaxTime(), Time::frame));
}

bool CharacterrController::UpdateState() {
  if (_state == CharacterState::Stun) return UpdateCrowdControl();
  if (_state == CharacterState::Move) {
    movementTime += Time::Delta();
    MoveLogicAction();
  } else if (_state != CharacterState::Idle) {
    // Die never gets here, so only Attack and Skill are left. Both last until their timer ends,
    // and then the unit is idle and open to the battle's next order.
    GameTimer& timer = _state == CharacterState::Attack ? _attackTimer : _skillTimer;
    if (timer.CheckTimeEvent(Time::Delta())) {
      timer.ClearCurrentValue();
      SetState(CharacterState::Idle);
    }
  }
  return true;
}

// A unit without a battle still falls, but has no cell to mark. The bounty is paid for creeps
// only, and once, since the state is Die from here on.
void CharacterrController::Fall() {
  if (currentData.skill) currentData.skill->OnInterrupted();
  SetState(CharacterState::Die);
  if (_silenceEffect) _silenceEffect->SetActive(false);  // It would show through the ground.
  currentData.target = {};
  if (!_battleController) return;
  _battleController->UpdateFieldCell(currentData.coordPos, CellState::Fallen);
  if (currentData.isCreep) _battleController->Host().PayBounty(*_battleController, currentData.id);
}

}  // namespace game
