/*
 * Looks up effect templates by fixed paths in the current world, and summon colours by kind and
 * star. Each template request asks World::Current() again, so nothing here holds on to a template
 * when the world changes. The colours are read from one document at first use instead, and kept
 * for the rest of the program.
 */
#include "game/battle/effects/scene_effects_holder.h"

#include <map>

#include "engine/base/text.h"
#include "engine/data/document.h"
#include "engine/scene/world.h"
#include "game/battle/unit_types.h"

namespace game {
namespace {

ObjectRef Template(std::string_view file) { return World::Current().Template(file); }

std::map<SummonKind, std::vector<Color>> ReadSummonMaterials(const Node& root) {
  std::map<SummonKind, std::vector<Color>> materials;
  for (const Node* summon : root.Children("summon")) {
    // A kind listed twice keeps the dyes of its later entry. The count matters because
    // SummonMaterial uses the star as an index into this list.
    auto& colors = materials[summon->Get<SummonKind>("kind")];
    colors = summon->Get<std::vector<Color>>("dyes");
    if (colors.size() != starCount) summon->Fail("there must be one dye for each star");
  }
  return materials;
}

}  // namespace

// The path follows the enumerator's name, so renaming a skill means renaming its file.
std::string SceneEffectsHolder::SkillEffectFile(Skill skill) {
  return "effects/skills/" + engine::ToLower(NameOf(skill));
}

ObjectRef SceneEffectsHolder::SkillEffect(Skill skill) { return Template(SkillEffectFile(skill)); }
ObjectRef SceneEffectsHolder::StunEffect() { return Template("effects/stun"); }
ObjectRef SceneEffectsHolder::StoneEffect() { return Template("effects/stone"); }
ObjectRef SceneEffectsHolder::SillenceEffect() { return Template("effects/silence"); }
ObjectRef SceneEffectsHolder::CritEffect() { return Template("effects/crit"); }
ObjectRef SceneEffectsHolder::ShieldEffect() { return Template("effects/shield"); }
ObjectRef SceneEffectsHolder::PigEffect() { return Template("effects/pig"); }
ObjectRef SceneEffectsHolder::SlashEffect() { return Template("effects/slash"); }
ObjectRef SceneEffectsHolder::TrailEffect() { return Template("effects/rogue_trail"); }
ObjectRef SceneEffectsHolder::LevelTwoEffect() { return Template("effects/two_stars"); }
ObjectRef SceneEffectsHolder::LevelThreeEffect() { return Template("effects/three_stars"); }

ObjectRef SceneEffectsHolder::SideRing(bool isEnemy) {
  return Template(isEnemy ? "effects/enemy_ring" : "effects/own_ring");
}

Color SceneEffectsHolder::SummonMaterial(SummonKind kind, int star) {
  static const auto materials = engine::ReadDocument("units/summon_dyes.xml", "dyes", ReadSummonMaterials);
  // `star` counts from 0. A kind that the document leaves out throws std::out_of_range here, not
  // during the reading.
  return materials.at(kind).at(star);
}

}  // namespace game
