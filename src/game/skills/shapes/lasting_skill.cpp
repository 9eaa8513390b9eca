/*
 * Spreads a cast over frames. UpdateCooldown advances a run, ticks it when its pulse is due and
 * then ends it; ChargedSkill measures the time between Activate and SkillAction, and ResumedSkill
 * remembers a cast not yet made.
 */
#include "game/skills/shapes/lasting_skill.h"

#include <algorithm>

namespace game {

bool Pulse::Fires() {
  _elapsed += Time::Delta();
  if (!Time::Reached(_elapsed, _period)) return false;
  // With a period of 0.7 and 0.75 elapsed, Carried keeps 0.05 for the next tick. One call fires
  // once at most, however long the frame.
  _elapsed = _excess == Excess::Carried ? _elapsed - _period : 0;
  return true;
}

void LastingSkill::RunFor(float seconds) {
  _skillTimer.Start(seconds);
  _pulse.reset();
}

void LastingSkill::TickFor(float seconds, LastTick lastTick, Pulse pulse) {
  _skillTimer.Start(seconds);
  _pulse = pulse;
  _lastTick = lastTick;
}

void LastingSkill::TickOnFor(float seconds, LastTick lastTick) { TickFor(seconds, lastTick, _pulse.value_or(Pulse())); }

void LastingSkill::UpdateCooldown() {
  BattleSkill::UpdateCooldown();
  if (!IsRunning()) return;
  const bool ends = _skillTimer.CheckTimeEvent(Time::Delta());
  const bool mayTick = !ends || _lastTick == LastTick::Dealt;
  if (mayTick && _pulse && _pulse->Fires()) Tick();
  if (!ends) return;
  // Stopping comes first, so that a run started inside End is not cleared.
  Stop();
  End();
}

void ChargedSkill::Activate(Gamefield& board, const UnitList& allUnits) {
  LastingSkill::Activate(board, allUnits);
  _isStartCast = true;
  _castDuration = 0;
}

void ChargedSkill::UpdateCooldown() {
  if (_isStartCast) _castDuration += Time::Delta();
  LastingSkill::UpdateCooldown();
}

void ChargedSkill::SkillAction() {
  // The flag is cleared at once, so a cast releases only once, whether the clip or an interruption
  // comes first.
  if (!std::exchange(_isStartCast, false) || !Controller().IsInRunningBattle()) return;
  _charge = std::min(_castDuration / _fullChargeSeconds, 1.0f);
  LastingSkill::SkillAction();
}

void ResumedSkill::Activate(Gamefield& board, const UnitList& allUnits) {
  LastingSkill::Activate(board, allUnits);
  _isStartCast = true;
}

void ResumedSkill::SkillAction() {
  _isStartCast = false;
  LastingSkill::SkillAction();
}

void ResumedSkill::OnCrowdControlEnded() {
  if (_isStartCast) SkillAction();
}

}  // namespace game
