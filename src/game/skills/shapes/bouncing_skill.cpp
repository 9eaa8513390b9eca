/*
 * Each landing strikes one unit and then looks for the next around it. A chain goes from
 * StartChain to FlyTo, and from there DealSkillDmg and FlyTo call each other until the hits are
 * spent, nobody is near or a check on landing fails.
 */
#include "game/skills/shapes/bouncing_skill.h"

#include "game/battle/effects/effect_move_positions.h"

namespace game {
namespace {

constexpr int bounceRange = 3;

}  // namespace

void BouncingSkill::StartChain(const UnitRef& first, int hits) {
  _repeatCounter = hits;
  if (!first) return;
  shot = ShowEffectAt(MuzzlePosition());
  FlyTo(first);
}

UnitRef BouncingSkill::SearchNextTarget(const CharacterData& struck) const {
  UnitRefs near = Board().GetAllTargetsForRicochet(struck, bounceRange);
  return PickRandomLive(near);
}

void BouncingSkill::FlyTo(const UnitRef& target) {
  const auto mover = shot->Get<EffectMovePositions>();
  mover->SetPositions(std::vector{target->Controller().Aim()->Position()},
                      WhileAlive(*this, [this, target] { DealSkillDmg(target); }));
  mover->StartEffect(false);  // An older chain may yet send this shot on.
  shot->SetActive(true);
}

void BouncingSkill::DealSkillDmg(const UnitRef& target) {
  // The target may fall while the shot is in the air; the chain then ends there.
  if (!IsAlive(target) || !Caster().characterController || !Controller().IsInRunningBattle()) return;
  ShowEffectOn(*target, atFeet, {.part = "Impact"});
  Hit(*target);
  // With 2 hits, the first landing leaves 1 and flies on, the second leaves 0 and stops.
  if (--_repeatCounter <= 0) return;
  if (const UnitRef next = SearchNextTarget(*target)) FlyTo(next);
}

}  // namespace game
