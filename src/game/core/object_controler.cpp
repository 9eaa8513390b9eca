#include "game/core/object_controler.h"

#include "engine/scene/scene_builder.h"

namespace game {
namespace {
const RegisterComponent<ObjectControler> registration("object-controler");
}

void ObjectControler::Load(const Node& node) { Aim = ObjectLink::Read(node, "aim", Owner()); }

}  // namespace game
