// How a unit strikes, and how far it reaches.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/battle/unit_types.h"
#include "game/config/enumerators.h"

namespace game {

class IAtack {
 public:
  virtual ~IAtack() = default;

  /// Starts one of the kind's clips, chosen at random.
  virtual void Atack() = 0;
  virtual void ResetTrigger() = 0;
  /// Hits those around the attacker's target for half its damage. Only for a kind that splashes.
  virtual void DealSplashDamage(CharacterData& attacker) = 0;
};

std::unique_ptr<IAtack> MakeAtack(Attack kind, Handle<Animator> animator);
/// The names of the kind's clips.
std::span<const std::string_view> AttackTriggers(Attack kind);
bool Splashes(Attack kind);
/// Whether the hit travels as a projectile.
bool Shoots(Attack kind);
/// Whether the hit shows the slash of a hand or weapon.
bool Slashes(Attack kind);

class IRange {
 public:
  virtual bool CheckAttackPossibility(Cell playerPos, Cell target) const = 0;

 protected:
  ~IRange() = default;
};

const IRange& RangeRuleOf(Range kind);

}  // namespace game
