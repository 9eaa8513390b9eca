// A toggle of the main menu and the mode buttons that fan out of it. The menu page owns it.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/game_timer.h"
#include "game/core/ui/panel.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class ModeGroup final : public Panel {
 public:
  /// The paths are below `page`. Button i goes to the object named `targets` followed by i.
  ModeGroup(ObjectRef page, std::string_view toggleName, std::string_view targets,
            std::initializer_list<std::string_view> buttonNames);

  void Update();
  /// Switches the toggle off, which draws the buttons in.
  void Fold();

  Event<> onFannedOut;

 private:
  struct Member {
    ObjectRef button;
    ObjectRef target;
  };

  void MoveButtons(bool out);
  void ShowButtons(bool shown);

  Handle<ui::Toggle> toggle;
  std::vector<Member> members;
  GameTimer hideTimer;
};

}  // namespace game
