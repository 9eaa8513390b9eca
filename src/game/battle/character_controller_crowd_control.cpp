// Stun, silence, stone, pig, chest and transformation: their starts and their ends.
#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/battle/i_skill.h"

namespace game {
namespace {

/// True when the countdown was off. One that runs is only ever made longer.
bool StartOrProlong(GameTimer& timer, float time) {
  const bool wasOff = !timer.IsTimerOn();
  // Times do not add up. With 1.2 seconds left, a new 2 makes it 2, and a new 0.5 changes nothing.
  if (wasOff || time > timer.GetTimeToEnd()) timer.Start(time);
  return wasOff;
}

/// Steps a countdown, and switches it off when it ends.
bool RunsOut(GameTimer& timer) {
  if (!timer.CheckTimeEvent(Time::Delta())) return false;
  timer.ClearCurrentValue();
  return true;
}

}  // namespace

// The member pointer picks the countdown. Null means either that the unit was spared or that the
// countdown already ran, so callers set up state and visuals once. The skill is interrupted in
// both running cases, even if the new time is too short to prolong anything.
CharacterrController* CharacterrController::Afflict(CharacterData& unit, GameTimer CharacterrController::*timer,
                                                    float time) {
  if (!unit.IsAlive() || unit.IsMagicImmune()) return nullptr;
  if (unit.skill) unit.skill->OnInterrupted();
  CharacterrController& controller = unit.Controller();
  return StartOrProlong(controller.*timer, time) ? &controller : nullptr;
}

void CharacterrController::Disable() {
  // The old target is dropped, so the unit does not resume its attack on it when it is free again.
  currentData.target = {};
  SetState(CharacterState::Stun);
}

void CharacterrController::StunTarget(CharacterData& target, float stunTime) {
  if (auto* stunned = Afflict(target, &CharacterrController::_stunTimer, stunTime)) {
    stunned->Disable();
    stunned->SetStan(true);
  }
}

// Unlike the others it leaves state and target alone: a silenced unit goes on walking and
// attacking.
void CharacterrController::SilenceTarget(CharacterData& target, float silenceTime) {
  if (auto* silenced = Afflict(target, &CharacterrController::_silencedTimer, silenceTime)) {
    silenced->EnableSilence(true);
  }
}

void CharacterrController::RockTarget(CharacterData& target, float rockTime) {
  if (auto* statue = Afflict(target, &CharacterrController::_rockTimer, rockTime)) {
    // The countdown is on by now, and AnimateState relies on that to freeze the clip.
    statue->Disable();
    statue->ShowStone(true);
  }
}

void CharacterrController::TurnTargetIntoPig(CharacterData& target, float pigTime) {
  if (auto* pig = Afflict(target, &CharacterrController::_pigTimer, pigTime)) {
    pig->Disable();
    // Hides the body only. The cast holder stays active, and the pig with it.
    pig->scaler->SetActive(false);
    pig->PlaySound(SoundCode::Neutral_Medium_Impact_03_1);
  }
}

// Goes through Afflict like an enemy's effect, so magic immunity prevents it and the unit's own
// skill is interrupted. The target is kept, as Disable is not used.
void CharacterrController::TurnIntoTreasureMonster(float time) {
  if (!Afflict(currentData, &CharacterrController::_treasureMonsterTimer, time)) return;
  scaler->SetActive(false);
  SetState(CharacterState::Stun);
}

// Skips Afflict, so magic immunity does not matter, and skips Fall, so the cell is not marked as
// fallen and no bounty is paid. The countdown is never stepped: it stays on until the reset and
// makes a second call return early.
void CharacterrController::Transformation(float transformationTime) {
  if (!StartOrProlong(_transformationTimer, transformationTime)) return;
  currentData.SetStartingHealth(0);
  currentData.target = {};
  SetState(CharacterState::Die);
  scaler->SetActive(false);
  charObject->SetActive(false);
}

void CharacterrController::SetStan(bool shown) {
  ShowVisual(_stunEffect, SceneEffectsHolder::StunEffect, castHolder, shown);
}

void CharacterrController::EnableSilence(bool value) {
  isSilenced = value;
  ShowVisual(_silenceEffect, SceneEffectsHolder::SillenceEffect, castHolder, value);
}

void CharacterrController::ShowStone(bool shown) {
  ShowVisual(_stoneEffect, SceneEffectsHolder::StoneEffect, castHolder, shown);
  charAnimator->SetSpeed(shown ? 0 : 1);
  if (auto* renderer = Body()->FindBelow<engine::ModelRenderer>()) renderer->SetSaturation(shown ? 0 : 1);
}

// Runs apart from the state, so silence also wears off while the unit is stunned.
void CharacterrController::UpdateSilence() {
  if (RunsOut(_silencedTimer)) EnableSilence(false);
}

// At most one countdown ends per step, and those further down the chain are not stepped in that
// one. If a stun of 2 seconds ends under a stone of 3, ActAgainIfFree keeps the unit still for the
// rest.
bool CharacterrController::UpdateCrowdControl() {
  if (RunsOut(_stunTimer)) {
    SetStan(false);
  } else if (RunsOut(_rockTimer)) {
    ShowStone(false);
  } else if (RunsOut(_treasureMonsterTimer)) {
    RemoveFromCastHolder(chestName);
  } else if (!RunsOut(_pigTimer)) {
    return true;
  }
  return ActAgainIfFree();
}

bool CharacterrController::ActAgainIfFree() {
  const bool isReplaced = _treasureMonsterTimer.IsTimerOn() || _pigTimer.IsTimerOn();
  scaler->SetActive(!isReplaced);
  if (isReplaced || _stunTimer.IsTimerOn() || _rockTimer.IsTimerOn()) {
    AnimateState();  // A body that was hidden has forgotten its clip.
    // Ends the frame step, so the skill's cooldown skips this one.
    return false;
  }
  // The skill hears of it while the state is still Stun, before the unit is free to act.
  if (currentData.skill) currentData.skill->OnCrowdControlEnded();
  SetState(CharacterState::Idle);
  return true;
}

void CharacterrController::RemoveFromCastHolder(std::string_view name) {
  for (const ObjectRef& held : castHolder->Children()) {
    if (held->Name() == name) held->Destroy();
  }
}

// Clears the countdowns and the visuals but not the state, which Reset sets to Idle afterwards.
// Activating charObject brings back a unit that Transformation had hidden.
void CharacterrController::ResetCrowdControl() {
  for (GameTimer* timer :
       {&_stunTimer, &_silencedTimer, &_rockTimer, &_treasureMonsterTimer, &_pigTimer, &_transformationTimer}) {
    timer->ClearCurrentValue();
  }
  charObject->SetActive(true);
  scaler->SetActive(true);
  SetStan(false);
  EnableSilence(false);
  ShowStone(false);
}

}  // namespace game
