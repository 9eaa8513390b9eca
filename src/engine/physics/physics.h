// Rays, overlap queries and trigger contacts among the running colliders. One per world.
// Answers and contacts come in the order in which the colliders were switched on.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
  ObjectRef object;
  Vec3 point;
  float distance;
};

class Physics {
 public:
  static Physics& Current();

  /// The nearest surface or body. Only the lowest `bodyHeight` of a body is in the ray's way.
  std::optional<RayHit> Raycast(const Ray& ray, float bodyHeight = Collider::anyHeight) const;
  /// The bodies that touch a volume, such as Volume::Sphere(center, 5).
  std::vector<Handle<Collider>> BodiesIn(const Volume& volume) const;

  /// Raises enter, stay and exit. A contact that ends because either side was switched off raises nothing.
  void Step();

 private:
  friend class Collider;

  struct Contact {
    Handle<Collider> trigger;
    Handle<Collider> body;
    bool operator==(const Contact&) const = default;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  std::vector<Collider*>& ListOf(const Collider& collider);
  std::vector<Contact> FindContacts();

  std::vector<Collider*> _surfaces;
  std::vector<Collider*> _bodies;
  std::vector<Collider*> _triggers;
  std::vector<Contact> _contacts;
  std::vector<Volume> _bodyVolumes;
};

}  // namespace engine
