#include "game/core/host.h"

#include "engine/scene/world.h"

namespace game {

Host& Host::Current() { return engine::World::Current().System<Host>(); }

}  // namespace game
