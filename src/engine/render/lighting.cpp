/*
 * Reads the light of a place from its node and, for each picture, offers the draw list a copy
 * whose sun direction is turned into the world.
 */
#include "engine/render/lighting.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

const RegisterComponent<Lighting> registration("lighting");

}  // namespace

void Lighting::Load(const Node& node) {
  node.Read("from", _light.toSun);
  if (_light.toSun.y <= 0) node.Fail("the sun must stand above the ground");
  node.Read("sun", _light.sun);
  node.Read("sky", _light.sky);
  node.Read("bounce", _light.bounce);
  node.Read("rim", _light.rim);
  node.Read("background", _light.background);
  node.Read("fog", _light.fog);
  node.Read("fog-range", _light.fogRange);
  node.Read("vignette", _light.vignette);
}

void Lighting::Draw(DrawList& list) const {
  Light light = _light;
  // Normalized here since `from` may have been given at any length; a height above 0, checked on
  // load, rules out a length of 0.
  light.toSun = Owner().Rotation() * glm::normalize(light.toSun);
  list.OfferLight(light, Owner().Position());
}

}  // namespace engine
