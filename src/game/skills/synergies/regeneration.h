// Heals a group of units once a second, for one battle.
#pragma once

#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/core/game_timer.h"

namespace game {

class Regeneration {
 public:
  /// Forgets the units of an earlier battle.
  void Start(float healthPerSecond) {
    _health = healthPerSecond;
    _buffedChars.clear();
    _buffTimer.Start(1);
  }

  void Add(CharacterData& unit) { _buffedChars.emplace_back(unit); }

  void Update() {
    if (!_buffTimer.CheckTimeEvent(Time::Delta())) return;
    for (const UnitRef& unit : _buffedChars) {
      if (!IsAlive(unit)) continue;
      unit->Controller().allHealing += _health;
      unit->SetCurrentHealth(unit->CurrentHealth() + _health);
    }
  }

 private:
  float _health = 0;
  UnitRefs _buffedChars;
  GameTimer _buffTimer;
};

}  // namespace game
