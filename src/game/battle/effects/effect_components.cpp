/*
 * Moves, times out and dyes the objects of effects. Each component is registered under the element
 * name that templates use, takes its settings in Load and then acts on its own object alone, save
 * that the dye is also passed to linked particles. Targets and casters are set from outside, and
 * without them the following or turning is skipped.
 */
#include "game/battle/effects/effect_components.h"

#include "engine/render/model_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "game/battle/character_controller.h"

namespace game {
namespace {

const RegisterComponent<EffectTargetMover> targetMoverRegistration("effect-target-mover");
const RegisterComponent<EffectAutoOff> autoOffRegistration("effect-auto-off");
const RegisterComponent<MaterialsRandomizator> randomizatorRegistration("materials-randomizator");

constexpr float followHeight = 0.5f;

/// Apart from the game's own generator: a colour must not change a fight.
struct MaterialDraws {
  // The fixed seed gives the same run of colours in every world.
  engine::RandomGenerator generator{1};
};

}  // namespace

void EffectTargetMover::Update() {
  // When the target is gone the object stays where it last was.
  if (!target) return;
  const Vec3 position = target->Position();
  // Only x and z follow the unit. The height stays at 0.5 even if the unit rises or sinks.
  Owner().SetPosition({position.x, followHeight, position.z});
}

void EffectAutoOff::Load(const Node& node) {
  node.Read("time", time);
  node.Read("destroy", _destroys);
}

void EffectAutoOff::Update() {
  if (transformCaster && Owner().Name() == pigName) {
    const Vec3 caster = transformCaster->Position();
    Owner().LookAt({caster.x, Owner().Position().y, caster.z});  // Level, though the caster may be sinking.
  }
  // Does nothing more until the time since the last switch-on has run out.
  if (!_timer.CheckTimeEvent(Time::Delta())) return;
  _timer.ClearCurrentValue();
  Owner().SetActive(false);
  if (_destroys) Owner().Destroy();
}

void MaterialsRandomizator::SetMaterial(Color dye) {
  auto* renderer = Owner().Find<engine::ModelRenderer>();
  if (!renderer) return;
  // Changes only the dye and hands the rest of the material back as it was.
  engine::Material material = renderer->GetMaterial();
  material.dye = dye;
  renderer->SetMaterial(material);
}

void MaterialsRandomizator::Load(const Node& node) {
  node.Read("materials", _materials);
  _particleSystem = ObjectLink::Read(node, "particles", Owner());
}

void MaterialsRandomizator::Start() {
  if (_materials.empty()) return;
  const int count = static_cast<int>(_materials.size());
  // With three materials the index must be 0, 1 or 2, so this relies on Range leaving out its
  // upper bound.
  const Color picked = _materials[World::Current().System<MaterialDraws>().generator.Range(0, count)];
  SetMaterial(picked);
  if (_particleSystem) _particleSystem->Get<engine::ParticleEmitter>()->SetTint(picked);
}

}  // namespace game
