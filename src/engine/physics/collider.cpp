/*
 * Reads a box or sphere from a node and takes part in the current world's physics while it is
 * enabled. Its volume is worked out anew from the owner's matrix at each request, so it follows
 * the object without being told of movement.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {
const RegisterComponent<Collider> registration("collider");
}

void Collider::Load(const Node& node) {
  _kind =
      node.Choose("kind", Kind::Body, {{"surface", Kind::Surface}, {"body", Kind::Body}, {"trigger", Kind::Trigger}});
  node.Read("center", _center);
  node.Read("ray-height", _rayHeight);
  // Equal answers mean that both were given or neither was.
  if (node.Read("size", _size) == node.Read("radius", _radius)) node.Fail("a collider has either a size or a radius");
}

void Collider::OnEnable() { Physics::Current().Add(*this); }

void Collider::OnDisable() { Physics::Current().Remove(*this); }

Volume Collider::LowestPart(float height) const {
  // Cuts a box down from the top while its base stays put. Size 2 with height 1.2 loses 0.8, so
  // the centre sinks by 0.4 and the half height becomes 0.6. A sphere has no size and is never
  // cut.
  const float cut = std::max(_size.y - height, 0.0f);
  Volume volume{.center = Owner().ToWorld(_center - Vec3{0, cut / 2, 0})};
  const Mat4& matrix = Owner().Matrix();
  Vec3 scale{0};
  for (int axis = 0; axis < 3; ++axis) {
    scale[axis] = glm::length(Vec3{matrix[axis]});
    // An axis scaled to nothing has no direction to normalise and keeps the default one.
    if (scale[axis] > 0) volume.axes[axis] = Vec3{matrix[axis]} / scale[axis];
  }
  volume.halfSize = (_size - Vec3{0, cut, 0}) * scale / 2.0f;
  // A sphere can't be stretched, so the largest scale counts.
  volume.radius = _radius * std::max({scale.x, scale.y, scale.z});
  return volume;
}

}  // namespace engine
