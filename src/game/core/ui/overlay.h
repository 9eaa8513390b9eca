// What a service lays over the game, whatever the state: a copy of a data file's object, in front of the canvas's
// other children. Its service owns it. It leaves the screen when closed, or with the scene.
#pragma once

#include <vector>

#include "game/core/ui/panel.h"

namespace game {

class Overlay : public Panel {
 public:
  void Close();

  /// The roots of those on the screen, in the order they were opened. Escape reaches them as it reaches popups.
  static std::vector<ObjectRef> OpenRoots();

 protected:
  explicit Overlay(std::string_view file);
};

}  // namespace game
