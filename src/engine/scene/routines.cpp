/*
 * Keeps callbacks until their scaled time comes and drops those whose owner is gone or was
 * switched off meanwhile; an empty owner marks an entry as finished until Advance sweeps it out.
 */
#include "engine/scene/routines.h"

#include "engine/scene/world.h"

namespace engine {

Routine Routines::Start(Object& owner, float seconds, std::function<void()> callback) {
  if (!owner.IsActive()) return {};
  const Routine id{++_lastId};
  _waiting.push_back({id, owner, owner.Deactivations(), Time::Now() + seconds, std::move(callback)});
  return id;
}

void Routines::Stop(Routine routine) {
  for (Waiting& waiting : _waiting) {
    if (waiting.id == routine) waiting.owner = {};
  }
}

void Routines::Advance() {
  const std::size_t count = _waiting.size();
  for (std::size_t i = 0; i < count; ++i) {
    Waiting& waiting = _waiting[i];
    if (waiting.owner && waiting.owner->Deactivations() != waiting.ownerDeactivations) waiting.owner = {};
    if (!waiting.owner || !Time::Reached(Time::Now(), waiting.due)) continue;
    // Cleared and moved out before the call, because the callback may start routines and so move
    // the entries.
    waiting.owner = {};
    World::Current().Guard(std::exchange(waiting.callback, {}));
  }
  std::erase_if(_waiting, [](const Waiting& waiting) { return !waiting.owner; });
}

}  // namespace engine
