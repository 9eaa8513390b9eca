/*
 * Turns the battle's calls into the hooks that skills override, and supplies the targeting and
 * effects they build on. A check that passes asks Prepare; the later action runs Cast, which by
 * default picks a living unit from skillTargets and hands it to CastOn. Damage often comes later
 * still, when a touched volume or an arriving shot leads to Hit. Effects share one path: they are
 * cloned switched off, fitted with their caster and time, put in place, and then switched on.
 */
#include "game/skills/shapes/battle_skill.h"

#include "game/battle/battle_controller.h"
#include "game/battle/effects/effect_components.h"
#include "game/battle/effects/effect_move_positions.h"
#include "game/battle/effects/effect_tether.h"
#include "game/battle/effects/hit_components.h"
#include "game/battle/effects/scene_effects_holder.h"

namespace game {
namespace {

/// A shot through a target is aimed this many times as far.
constexpr float overshoot = 100;

}  // namespace

// Works from the current delay, so factors of several skills multiply and can be undone in any
// order: 1 times 0.7 times 1.3 is 0.91, and dividing by 0.7 leaves 1.3.
void ScaleAttackDelay(CharacterData& unit, float factor) {
  unit.Controller().ChangeAttackDelay(unit.attackDelay * factor);
}

void EndEffect(const ObjectRef& effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->Destroy();
}

// The point is taken at the object's own height, so the line of sight stays level.
void TurnTowards(const ObjectRef& object, Vec3 point) { object->LookAt({point.x, object->Position().y, point.z}); }

UnitRef PickRandomLive(UnitRefs& candidates) {
  std::erase_if(candidates, [](const UnitRef& unit) { return !IsAlive(unit); });
  return candidates.empty() ? UnitRef{} : Random::Pick(candidates);
}

bool BattleSkill::CheckRangeAndMana(Gamefield& board, const UnitList& allUnits) {
  // Prepare is asked last, and not at all if the base has refused, so an override can count on the
  // base's conditions.
  return SkillBase::CheckRangeAndMana(board, allUnits) && Prepare();
}

void BattleSkill::SkillAction() {
  SkillBase::SkillAction();
  Cast();
}

void BattleSkill::Cast() {
  // With no living target left nothing is cast, although the base's part of the action has already
  // run.
  if (const UnitRef target = FaceRandomLiveTarget()) CastOn(*target);
}

void BattleSkill::DealDamageToChar(const ObjectRef& touched) {
  // Touches that yield no opponent are dropped. Repeated touches are not filtered, so a skill's
  // Hit may run several times for one victim.
  if (const UnitRef victim = TouchedOpponent(touched, Caster())) Hit(*victim);
}

// Targets.

void BattleSkill::Face(Cell cell) const { TurnTowards(Controller().charObject, Board().GetCellPosition(cell)); }

UnitRef BattleSkill::FaceRandomLiveTarget() {
  UnitRef target = PickRandomLive(skillTargets);
  // A skill may target its own caster, which has no direction to turn in.
  if (target && target.Pointer() != &Caster()) Face(target->coordPos);
  return target;
}

UnitRefs BattleSkill::LiveTargets() const {
  // Works on a copy, so skillTargets keeps its fallen, whereas FaceRandomLiveTarget removes them.
  UnitRefs living = skillTargets;
  std::erase_if(living, [](const UnitRef& unit) { return !IsAlive(unit); });
  return living;
}

UnitRefs BattleSkill::LivingSide(bool isEnemy) const {
  UnitRefs side;
  for (const UnitPtr& unit : Battle().GetAllCharacters()) {
    if (unit->isEnemy == isEnemy && unit->IsAlive()) side.emplace_back(unit);
  }
  return side;
}

UnitRefs BattleSkill::OpponentsOn(std::span<const Cell> cells) const {
  // Collected once before the loops, so the living are judged at one moment for the whole area.
  const UnitRefs opponents = Opponents();
  UnitRefs found;
  for (const Cell cell : cells) {
    for (const UnitRef& opponent : opponents) {
      if (opponent->coordPos == cell) found.push_back(opponent);
    }
  }
  return found;
}

void BattleSkill::RedirectAttackers(CharacterData& unit, const UnitRef& replacement) const {
  for (const UnitPtr& other : Battle().GetAllCharacters()) {
    if (other->IsAlive() && other->target.Pointer() == &unit) other->target = replacement;
  }
}

// Effects.

ObjectRef BattleSkill::MakeEffect(const ObjectRef& parent, EffectOptions options) const {
  ObjectRef effect = SceneEffectsHolder::SkillEffect(Caster().skillType)->Get(options.part)->Clone(parent);
  // Stays off until the caller has placed it; otherwise its volumes could touch units at the wrong
  // spot, or before the caster is known.
  effect->SetActive(false);
  // Zero keeps the template's own time. A positive value needs an EffectAutoOff on the chosen
  // part.
  if (options.seconds > 0) effect->Get<EffectAutoOff>()->time = options.seconds;
  if (auto* hit = effect->FindBelow<SkillHit>()) hit->caster = Caster();
  EffectTether::TieAll(effect, Controller().Aim());
  return effect;
}

ObjectRef BattleSkill::ShowEffectOn(const CharacterData& unit, float height, EffectOptions options) const {
  ObjectRef effect = MakeEffect(unit.Controller().castHolder, options);
  effect->SetLocalPosition({0, height, 0});
  effect->SetActive(true);
  return effect;
}

ObjectRef BattleSkill::ShowEffectAt(Vec3 position, EffectOptions options) const {
  ObjectRef effect = MakeEffect(Controller().worldCastHolder, options);
  effect->SetPosition(position);
  effect->SetActive(true);
  return effect;
}

ObjectRef BattleSkill::ShowEffectAt(Cell cell, EffectOptions options) const {
  return ShowEffectAt(Board().GetCellPosition(cell), options);
}

Vec3 BattleSkill::Above(const CharacterData& unit, float height) {
  return unit.Controller().Position() + Vec3{0, height, 0};
}

void BattleSkill::ShootAt(CharacterData& target) {
  // Holds a reference to the victim because the flight takes time: on arrival the victim may have
  // fallen or the caster lost its controller, and then nothing happens. WhileAlive guards the
  // skill itself, which the callback uses through its pointer.
  const auto arrive = [this, victim = UnitRef(target)] {
    if (!IsAlive(victim) || !Caster().characterController) return;
    ShowEffectOn(*victim, atFeet, {.part = "Impact"});
    Hit(*victim);
  };
  const auto mover = ShowEffectAt(Above(Caster(), atHead))->Get<EffectMovePositions>();
  mover->SetPositions(std::vector{target.Controller().Aim()}, WhileAlive(*this, arrive));
  mover->StartEffect(true);
}

void BattleSkill::ShootThrough(const CharacterData& target, Vec3 start) const {
  const Vec3 caster = Controller().Position();
  const Vec3 offset = Board().GetCellPosition(target.coordPos) - caster;
  const auto mover = ShowEffectAt(start)->Get<EffectMovePositions>();
  // Stretches the way to the target a hundredfold: an offset of 3 and 4 ends 300 and 400 away. No
  // arrival callback is passed, so hits come from what the effect touches in flight.
  mover->SetPositions(std::vector{caster + Vec3{offset.x * overshoot, overHead, offset.z * overshoot}});
  mover->StartEffect(true);
}

}  // namespace game
