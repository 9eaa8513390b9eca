/*
 * Turns touches and blasts of effects into hits by the skill of the unit that cast them. Triggers
 * and volume searches find colliders, and HandOver passes those of units to the caster's skill,
 * which deals the damage. The other code here moves, scales and switches the objects that are
 * seen. Once the caster or its model is gone, effects still play but hits come to nothing.
 */
#include "game/battle/effects/hit_components.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene_builder.h"
#include "game/battle/character_data.h"
#include "game/battle/i_skill.h"

namespace game {
namespace {

const RegisterComponent<OrbOfDeformationCollision> orbRegistration("orb-of-deformation-collision");
const RegisterComponent<UnstableMagicCollision> boltRegistration("unstable-magic-collision");
const RegisterComponent<BloodEruptionEffectLogic> eruptionRegistration("blood-eruption-effect-logic");
const RegisterComponent<SlashAndDashEffect> dashRegistration("slash-and-dash-effect");
const RegisterComponent<StonesCircle> circleRegistration("stones-circle");
const RegisterComponent<AxeThrowCollision> axeRegistration("axe-throw-collision");
const RegisterComponent<MeteorMovement> meteorRegistration("meteor-movement");
const RegisterComponent<UnholyShieldEffect> shieldRegistration("unholy-shield-effect");

constexpr float dashFlashHeight = 1.5f;

constexpr float circleSpeed = 4;
constexpr float circleLargest = 3.5f;
constexpr float circleSmallest = 0.5f;

constexpr float meteorHeight = 20;
constexpr float meteorReach = 2.5f;
constexpr float landedWithin = 0.001f;
constexpr float shieldBlastRadius = 5;

// Null if the caster is gone, is not in the scene or has no skill, so callers must test the
// result.
ISkill* SkillOf(const UnitRef& caster) { return caster && caster->characterController ? caster->skill.get() : nullptr; }

}  // namespace

bool SkillHit::IsUnit(const Collider& collider) {
  const std::string& tag = collider.Owner().Tag();
  return tag == "Character" || tag == "Creep";
}

// Makes no difference between friend and foe; the skill gets every unit touched.
void SkillHit::HandOver(const Collider& collider) const {
  ISkill* skill = SkillOf(caster);
  if (skill && IsUnit(collider)) skill->DealDamageToChar(collider.Owner());
}

void BloodEruptionEffectLogic::Load(const Node& node) { node.Read("speed", _speed); }

void BloodEruptionEffectLogic::Update() {
  Owner().SetPosition(Owner().Position() + Owner().Up() * _speed * Time::Delta());
}

// The touch counts for the parent, which must carry the OrbOfDeformationCollision.
void BloodEruptionEffectLogic::OnTriggerEnter(Collider& other) {
  Owner().Get<OrbOfDeformationCollision>("..")->OnTriggerEnter(other);
}

void SlashAndDashEffect::OnTriggerEnter(Collider& other) {
  if (!IsUnit(other)) return;
  HandOver(other);
  const Vec3 unit = other.Owner().Position();
  // The first child of the template must be the flash, as there is only one and it moves to the
  // unit hit last.
  const ObjectRef hitEffect = Owner().Child(0);
  hitEffect->SetActive(false);  // So that it starts afresh for each unit.
  hitEffect->SetPosition({unit.x, dashFlashHeight, unit.z});
  hitEffect->SetActive(true);
}

void StonesCircle::OnEnable() {
  Owner().SetLocalScale(Vec3{1});
  // Set at each switch-on, since the last run ended while shrinking.
  _increase = true;
}

void StonesCircle::Update() {
  const Vec3 goal{_increase ? circleLargest : circleSmallest};
  const Vec3 scale = engine::MoveTowards(Owner().LocalScale(), goal, circleSpeed * Time::Delta());
  Owner().SetLocalScale(scale);
  if (_increase) {
    // Turns round only when the scale is exactly at 3.5 or above, so MoveTowards must land on its
    // goal and not just short of it.
    _increase = scale.x < circleLargest;
  } else if (scale.x <= 1) {
    Owner().SetActive(false);
  }
}

void AxeThrowCollision::OnTriggerEnter(Collider& other) {
  const ObjectRef touched = other.Owner();
  // An object is hit once, however often the axe passes through it. With id 1 the main target is
  // left out altogether.
  if (std::ranges::count(_hitted, touched) > 0 || (id == 1 && touched == mainTarget)) return;
  _hitted.push_back(touched);
  HandOver(other);
}

void MeteorMovement::Load(const Node& node) { node.Read("speed", _speed); }

// Puts everything back for another fall: the meteor at height 20, its first child, shown on
// landing, off, and its second, shown while falling, on.
void MeteorMovement::OnEnable() {
  const ObjectRef meteor = Owner().Child(0);
  meteor->SetLocalPosition({0, meteorHeight, 0});
  meteor->Child(0)->SetActive(false);
  meteor->Child(1)->SetActive(true);
  _isBlasted = false;
}

void MeteorMovement::Update() {
  if (_isBlasted) return;
  const ObjectRef meteor = Owner().Child(0);
  // Local to the owner, so the meteor comes down on the spot where the effect was placed. At speed
  // 10 the fall takes 2 seconds.
  meteor->SetLocalPosition(engine::MoveTowards(meteor->LocalPosition(), Vec3{0}, _speed * Time::Delta()));
  if (meteor->LocalPosition().y > landedWithin) return;
  // Ensures that the hits below are dealt once for each fall.
  _isBlasted = true;
  meteor->Child(0)->SetActive(true);
  meteor->Child(1)->SetActive(false);
  // Searched at the landing, so a unit that has left by then is spared and one that has walked in
  // is hit.
  for (const auto& body : Physics::Current().BodiesIn(engine::Volume::Box(Owner().Position(), Vec3{meteorReach}))) {
    HandOver(*body);
  }
}

void UnholyShieldEffect::Load(const Node& node) {
  _shieldEffect = ObjectLink::Read(node, "shield", Owner());
  _blastEffect = ObjectLink::Read(node, "blast", Owner());
  // Checked at loading, because MakeBlast uses both links without a test.
  if (!_shieldEffect || !_blastEffect) node.Fail("there must be a shield and a blast");
}

void UnholyShieldEffect::MakeBlast() {
  _shieldEffect->SetActive(false);
  _blastEffect->SetActive(true);
  ISkill* skill = SkillOf(caster);
  // The blast is already showing by now. Only the damage needs both the caster's skill and the
  // shield's owner.
  if (!skill || !shieldOwner) return;
  for (const auto& body : Physics::Current().BodiesIn(engine::Volume::Sphere(Owner().Position(), shieldBlastRadius))) {
    // Everyone within 5 of the effect except the shield's owner is passed on, whichever side they
    // are on.
    if (IsUnit(*body) && !shieldOwner->IsCreatedObjectIdentical(body->Owner())) {
      skill->DealBurstDamageToChar(body->Owner(), *shieldOwner);
    }
  }
}

}  // namespace game
