/*
 * Matches a component's callbacks to its own switch and its object's state, and hands timed calls
 * to the world's routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/routines.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

Routine Component::After(float seconds, std::function<void()> callback) {
  return World::Current().System<Routines>().Start(*_owner, seconds, std::move(callback));
}

void Component::Stop(Routine routine) { World::Current().System<Routines>().Stop(routine); }

void Component::Refresh() {
  if (_owner->IsActive() && !_awake) {
    // Set before the call, so that a Refresh from within Awake does not wake it again.
    _awake = true;
    Awake();
  }
  // Read after Awake, which may have changed the switch.
  const bool shouldRun = _enabled && _owner->IsActive();
  if (shouldRun == _running) return;
  _running = shouldRun;
  if (_running) {
    World::Current().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace engine
