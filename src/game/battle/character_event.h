// Passes the events of a unit's clips on to its controller. Sits on the object of the unit's animator.
#pragma once

#include "game/core/engine_types.h"

namespace game {

class CharacterEvent final : public Component {
 public:
  void OnAnimationEvent(std::string_view name) override {
    if (name == "EventAttack") OnAttack();
    if (name == "EventRangeAttack") OnRangeAttack();
    if (name == "EventSplashRangeAttack") OnSplashRangeAttack();
    if (name == "EventSkill") OnSkill();
  }

  Event<> OnAttack;
  Event<> OnRangeAttack;
  Event<> OnSplashRangeAttack;
  Event<> OnSkill;
};

}  // namespace game
