// What a service lays over the game, whatever the state: a copy of a data file's object, in front of the canvas's
// other children. Its service owns it. It leaves the screen when closed, or with the scene.
#pragma once

#include "engine/scene/world.h"
#include "game/core/ui/panel.h"

namespace game {

class Overlay : public Panel {
 public:
  void Close() {
    if (!IsActive()) return;
    SetActive(false);
    Root()->Destroy();
  }

 protected:
  explicit Overlay(std::string_view file) : Panel(Open(file)) {}

 private:
  static ObjectRef Open(std::string_view file) {
    World& world = World::Current();
    const ObjectRef original = world.Template(file);
    ObjectRef copy = original->Clone(world.Root().Get("Canvas"));
    copy->SetName(original->Name());
    copy->SetActive(true);
    return copy;
  }
};

}  // namespace game
