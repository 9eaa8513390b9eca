/*
 * Clones a template under the canvas for each overlay and keeps a list of the open roots, which
 * the constructor adds to and Close takes from. Every look at the list first drops the roots that
 * are gone, so a scene change needs no call here.
 */
#include "game/core/ui/overlay.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game {
namespace {

/// A root that went with its scene is forgotten at the next look.
std::vector<ObjectRef>& Opened() {
  static std::vector<ObjectRef> roots;
  std::erase_if(roots, [](const ObjectRef& root) { return !root; });
  return roots;
}

ObjectRef Open(std::string_view file) {
  World& world = World::Current();
  const ObjectRef original = world.Template(file);
  ObjectRef copy = original->Clone(world.Root().Get("Canvas"));
  copy->SetName(original->Name());
  copy->SetActive(true);
  return copy;
}

}  // namespace

Overlay::Overlay(std::string_view file) : Panel(Open(file)) { Opened().push_back(Root()); }

void Overlay::Close() {
  // A second Close, or one after the root has gone, does nothing.
  if (!IsActive()) return;
  SetActive(false);
  std::erase(Opened(), Root());
  Root()->Destroy();
}

std::vector<ObjectRef> Overlay::OpenRoots() { return Opened(); }

}  // namespace game
