/*
 * Reads a decal's look from its node, lets tracks change it, and adds one card to the draw list.
 * Spin and pulse are worked out from age at each draw, so no state advances between pictures.
 */
#include "engine/render/decal.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

const RegisterComponent<Decal> registration("decal");

}  // namespace

Facing ReadFacing(const Node& node, Facing fallback) {
  return node.Choose("facing", fallback,
                     {{"camera", Facing::Camera}, {"ground", Facing::Ground}, {"upright", Facing::Upright}});
}

void Decal::Load(const Node& node) {
  _facing = ReadFacing(node, _facing);
  // This must come before the brush is read, so that a layer given in the node still wins over
  // this default.
  if (_facing != Facing::Ground) _brush.layer = Layer::Air;
  _brush.Read(node);
  node.Read("color", _color);
  node.Read("size", _size);
  node.Read("offset", _offset);
  node.Read("angle", _angle);
  node.Read("spin", _spin);
  node.Read("pulse", _pulse);
}

bool Decal::Animate(std::string_view property, Vec4 value) {
  if (property == "size") {
    _size = Vec2{value};
  } else if (property == "angle") {
    _angle = value.x;
  } else {
    return AnimateColor(_color, property, value);
  }
  return true;
}

void Decal::Draw(DrawList& list) const {
  if (_color.a <= 0) return;
  const Vec3 center = Owner().ToWorld(_offset);
  if (!list.Reaches(center)) return;
  // A pulse of 0.1 and 2 scales the size between 0.9 and 1.1, twice a second.
  const float swell = 1 + _pulse.x * std::sin(Age() * _pulse.y * glm::two_pi<float>());
  list.BeginStroke(_brush, center);
  list.AddCard({center, _size * swell, _angle + _spin * Age(), _color.Rgba()}, _facing, Owner().Matrix());
}

}  // namespace engine
