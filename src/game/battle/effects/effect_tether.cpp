/*
 * Redraws a line each frame from the caster to the tether's own object. TieAll goes down the whole
 * tree of an effect and gives each tether the same source.
 */
#include "game/battle/effects/effect_tether.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_builder.h"

namespace game {
namespace {

const RegisterComponent<EffectTether> registration("effect-tether");

}  // namespace

void EffectTether::TieAll(const ObjectRef& effect, const ObjectRef& source) {
  if (auto* tether = effect->Find<EffectTether>()) tether->_source = source;
  for (const ObjectRef& child : effect->Children()) TieAll(child, source);
}

void EffectTether::Update() {
  const auto line = Owner().Get<engine::LineRenderer>();
  // Without a source, whether never tied or since destroyed, no line is drawn.
  if (!_source) return line->SetPointCount(0);
  line->SetPoint(0, _source->Position());
  line->SetPoint(1, Owner().Position());
}

}  // namespace game
