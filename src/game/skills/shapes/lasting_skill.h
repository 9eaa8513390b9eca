// Skills that take time: one that goes on after its cast, one that is charged before it, and one that outwaits a stun.
// They advance with the caster's frame steps, which go on while it is stunned and after it has fallen.
#pragma once

#include <optional>

#include "game/skills/shapes/battle_skill.h"

namespace game {

/// Fires once in every period.
class Pulse {
 public:
  /// What becomes of the time by which a frame overshoots the period.
  enum class Excess { Carried, Dropped };

  constexpr explicit Pulse(float period = 1, Excess excess = Excess::Carried) : _period(period), _excess(excess) {}

  /// Adds this frame.
  bool Fires();

 private:
  float _period;
  Excess _excess;
  double _elapsed = 0;
};

/// Whether a tick that is due in the frame of the end still comes.
enum class LastTick { Dealt, Lost };

class LastingSkill : public BattleSkill {
 public:
  void UpdateCooldown() override;

 protected:
  /// Ends after `seconds`, in place of any run under way.
  void RunFor(float seconds);
  /// The same with ticks meanwhile, the first after one period.
  void TickFor(float seconds, LastTick lastTick, Pulse pulse = Pulse());
  /// The same with ticks of one second that keep their beat from the last run: its left-over time counts.
  void TickOnFor(float seconds, LastTick lastTick);
  /// Without an End.
  void Stop() { _skillTimer.ClearCurrentValue(); }
  bool IsRunning() const { return _skillTimer.IsTimerOn(); }

  virtual void Tick() {}
  virtual void End() {}

 private:
  GameTimer _skillTimer;
  std::optional<Pulse> _pulse;
  LastTick _lastTick = LastTick::Dealt;
};

/// Charges from the start of its cast. Whatever interrupts the caster releases it early, and then the clip does not.
class ChargedSkill : public LastingSkill {
 public:
  void Activate(Gamefield& board, const UnitList& allUnits) override;
  void UpdateCooldown() override;
  void SkillAction() override;
  void OnInterrupted() final { SkillAction(); }

 protected:
  explicit ChargedSkill(float fullChargeSeconds) : _fullChargeSeconds(fullChargeSeconds) {}

  /// Of the last release, from 0 to 1.
  float Charge() const { return _charge; }

 private:
  float _fullChargeSeconds;
  float _castDuration = 0;
  float _charge = 0;
  bool _isStartCast = false;
};

/// A cast that crowd control has cut short is made as soon as the caster is free again.
class ResumedSkill : public LastingSkill {
 public:
  void Activate(Gamefield& board, const UnitList& allUnits) final;
  void SkillAction() final;
  void OnCrowdControlEnded() final;

 private:
  bool _isStartCast = false;
};

}  // namespace game
