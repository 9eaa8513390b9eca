/*
 * Works out world transforms from local ones by climbing to the root. Matrices are cached: setters
 * mark the object and its subtree stale, and Matrix rebuilds on the next read. Rotation and
 * ToLocal climb afresh on each call.
 */
#include "engine/scene/object.h"

namespace engine {

// A stale matrix implies stale ones below it, so the walk can stop there.
void Object::Moved() {
  if (std::exchange(_matrixStale, true)) return;
  for (const auto& child : _children) child->Moved();
}

const Mat4& Object::Matrix() const {
  // A rebuild brings the parent up to date too, so a fresh matrix has fresh ancestors; Moved
  // relies on that when it stops early.
  if (std::exchange(_matrixStale, false)) {
    _matrix = Compose(_origin + _position, _rotation, _scale);
    if (_parent) _matrix = _parent->Matrix() * _matrix;
  }
  return _matrix;
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) Moved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) Moved();
}

void Object::SetOrigin(Vec3 origin) {
  if (std::exchange(_origin, origin) != origin) Moved();
}

// The matrix adds origin and position, so the origin comes off here: under an unrotated topmost
// parent at x 10 with scale 2, world 16 becomes (16 - 10) / 2 = 3, and an origin of 1 leaves
// position 2.
void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent->ToLocal(position) - _origin); }

Vec3 Object::ToLocal(Vec3 world) const {
  if (!_parent) return world;
  const Vec3 scaled = glm::conjugate(_rotation) * (_parent->ToLocal(world) - _origin - _position);
  // An axis scaled to nothing has no inverse; any point of it will do.
  return scaled / glm::mix(_scale, Vec3{1}, glm::equal(_scale, Vec3{0}));
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

void Object::SetRotation(Quat rotation) { SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation); }

void Object::LookAt(Vec3 point) {
  constexpr float nearest = 1e-5f;
  const Vec3 direction = point - Position();
  if (glm::length(direction) > nearest) SetRotation(LookRotation(direction));
}

}  // namespace engine
