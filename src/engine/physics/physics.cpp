/*
 * Keeps the enabled colliders in one list for each kind and answers rays and overlap queries by
 * testing their present volumes one by one. Step finds which triggers and bodies touch now and
 * compares that with the contacts of the step before to tell enter, stay and exit apart. The lists
 * hold plain pointers, so a collider must be removed before it goes away.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// A cheap test that rules out nearly every pair: they stand on different boards or far apart on one.
bool MayTouch(const Volume& a, const Volume& b) {
  // The sum of the half sizes is never less than the box's half diagonal, so no touching pair is
  // lost, whatever the rotation. Half sizes of 0.35, 1 and 0.35 reach 1.7. Height is left out of
  // the comparison.
  const auto reach = [](const Volume& volume) {
    return volume.radius + volume.halfSize.x + volume.halfSize.y + volume.halfSize.z;
  };
  const float limit = reach(a) + reach(b);
  return std::abs(a.center.x - b.center.x) <= limit && std::abs(a.center.z - b.center.z) <= limit;
}

}  // namespace

Physics& Physics::Current() { return World::Current().System<Physics>(); }

std::vector<Collider*>& Physics::ListOf(const Collider& collider) {
  if (collider.GetKind() == Collider::Kind::Surface) return _surfaces;
  return collider.GetKind() == Collider::Kind::Body ? _bodies : _triggers;
}

void Physics::Add(Collider& collider) { ListOf(collider).push_back(&collider); }

void Physics::Remove(Collider& collider) {
  // Looks in the list for the collider's present kind, so the kind must not change between Add and
  // Remove.
  std::erase(ListOf(collider), &collider);
  // Forgetting the contacts as well is what keeps a later Step from raising an exit for this
  // collider.
  std::erase_if(_contacts, [&](const Contact& contact) {
    return contact.trigger.Pointer() == &collider || contact.body.Pointer() == &collider;
  });
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float bodyHeight) const {
  std::optional<RayHit> nearest;
  const auto test = [&](const Collider& collider, float height) {
    const auto distance = Intersect(ray, collider.RayVolume(height));
    // At equal distances the first one tested stays, so a surface wins over a body, and among one
    // kind the one switched on earlier.
    if (!distance || (nearest && nearest->distance <= *distance)) return;
    nearest = RayHit{collider.Owner(), ray.origin + ray.direction * *distance, *distance};
  };
  for (const Collider* surface : _surfaces) test(*surface, Collider::anyHeight);
  for (const Collider* body : _bodies) test(*body, bodyHeight);
  return nearest;
}

std::vector<Handle<Collider>> Physics::BodiesIn(const Volume& volume) const {
  std::vector<Handle<Collider>> found;
  for (Collider* body : _bodies) {
    if (Overlap(volume, body->WorldVolume())) found.emplace_back(body);
  }
  return found;
}

std::vector<Physics::Contact> Physics::FindContacts() {
  std::vector<Contact> contacts;
  if (_triggers.empty()) return contacts;
  // The volumes are worked out once for all triggers and share their indices with `_bodies`. The
  // vector is a member so that its storage is reused.
  _bodyVolumes.clear();
  for (const Collider* body : _bodies) _bodyVolumes.push_back(body->WorldVolume());
  for (Collider* trigger : _triggers) {
    const Volume volume = trigger->WorldVolume();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
      if (MayTouch(volume, _bodyVolumes[i]) && Overlap(volume, _bodyVolumes[i]))
        contacts.push_back({trigger, _bodies[i]});
    }
  }
  return contacts;
}

void Physics::Step() {
  const std::vector<Contact> now = FindContacts();
  // The new contacts are stored before any callback runs. A callback may switch a collider off,
  // and Remove then edits `_contacts` while the loops below go on over their own copies.
  const std::vector<Contact> before = std::exchange(_contacts, now);
  const auto raise = [](const Contact& contact, void (Component::*callback)(Collider&)) {
    // An earlier callback of this step may have switched either side off.
    if (!contact.trigger->IsRunning() || !contact.body->IsRunning()) return;
    World::Current().Guard(
        [&] { contact.trigger->Owner().Notify([&](Component& component) { (component.*callback)(*contact.body); }); });
  };
  for (const Contact& contact : now) {
    const bool known = std::ranges::find(before, contact) != before.end();
    raise(contact, known ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
  }
  // Exits come after all enters and stays of the same step.
  for (const Contact& contact : before) {
    if (std::ranges::find(now, contact) == now.end()) raise(contact, &Component::OnTriggerExit);
  }
}

}  // namespace engine
