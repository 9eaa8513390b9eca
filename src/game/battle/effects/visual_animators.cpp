/*
 * Drives small visual parts of skill effects, some every frame and some on request. The per-frame
 * ones change a texture offset, a rotation or a height. The others keep prepared children switched
 * off from Awake on, and then place and show them, or a copy, when a skill asks.
 */
#include "game/battle/effects/visual_animators.h"

#include "engine/base/console.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_builder.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/effects/effect_components.h"

namespace game {
namespace {

const RegisterComponent<DefensiveStanceEffect> stanceRegistration("defensive-stance-effect");
const RegisterComponent<OffsetRayMover> rayRegistration("offset-ray-mover");
const RegisterComponent<DetectWeakSpotsEffect> weakSpotsRegistration("detect-weak-spots-effect");
const RegisterComponent<EnabeChildEffect> childrenRegistration("enabe-child-effect");
const RegisterComponent<RotateSwords> swordsRegistration("rotate-swords");
const RegisterComponent<SkillBouncing> bouncingRegistration("skill-bouncing");

constexpr float blastHeight = 1;
constexpr float swordDegreesPerFrame = 5;

}  // namespace

void DefensiveStanceEffect::StartBlast(const ObjectRef& target, float duration) {
  const ObjectRef blast = Blast();
  const Vec3 position = target->Position();
  // Only x and z come from the target; the height is fixed. The blast is placed before it is
  // turned, since the direction to the parent depends on where it stands.
  blast->SetPosition({position.x, blastHeight, position.z});
  if (const ObjectRef parent = Owner().Parent()) blast->LookAt(parent->Position());
  blast->SetActive(true);
  if (Owner().IsActive()) After(duration, [blast] { blast->SetActive(false); });
}

void OffsetRayMover::Load(const Node& node) { node.Read("speed", _speed); }

void OffsetRayMover::Update() {
  _offset -= Time::Delta() * _speed;
  if (_offset > 1) _offset = 0;
  Owner().Get<engine::LineRenderer>()->SetTextureOffset(_offset);
}

void DetectWeakSpotsEffect::Awake() {
  if (Owner().ChildCount() > 0) Owner().Child(0)->SetActive(false);
}

void DetectWeakSpotsEffect::ActivateSkill(const CharacterData& target) {
  if (Owner().ChildCount() == 0) return engine::console::Log("EFFECT NULLLLLLLLLLLLLLLLLL");
  // The child stays behind as the hidden template. Awake switched it off, so the copy has to be
  // switched on itself.
  const ObjectRef mark = Owner().Child(0)->Clone(target.Controller().castHolder);
  mark->SetLocalPosition(Vec3{0});
  mark->SetActive(true);
}

void EnabeChildEffect::Awake() {
  for (const ObjectRef& child : Owner().Children()) child->SetActive(false);
}

void EnabeChildEffect::EnableEffects(std::span<const Vec3> points, std::span<const float> durations) {
  std::size_t shown = 0;
  for (const ObjectRef& child : Owner().Children()) {
    if (shown == points.size()) return;
    // A child still showing an earlier effect is passed over without using up a point. With the
    // first of three children busy, points 0 and 1 go to the second and third, and point 2 is
    // dropped.
    if (child->IsActiveSelf()) continue;
    child->SetPosition(points[shown]);
    if (shown < durations.size()) child->Get<EffectAutoOff>()->time = durations[shown];
    child->SetActive(true);
    ++shown;
  }
}

void RotateSwords::Update() {
  // The step is per update and ignores elapsed time: a full turn takes 72 updates. Normalizing
  // keeps rounding errors from building up in the quaternion.
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * engine::Euler({0, 0, swordDegreesPerFrame})));
}

void SkillBouncing::Load(const Node& node) {
  node.Read("height", _height);
  node.Read("speed", _speed);
}

void SkillBouncing::Update() {
  Vec3 position = Owner().LocalPosition();
  // The height comes from the shared clock, so objects with equal settings move in step. At height
  // 2.5 and speed 10, the rise takes 0.25 seconds and the fall as long.
  position.y = engine::PingPong(static_cast<float>(Time::Now()) * _speed, _height);
  Owner().SetLocalPosition(position);
}

}  // namespace game
