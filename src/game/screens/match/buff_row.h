// The marks of the active synergies, over the hand. They stay hidden while the player shops, and appear one by one
// before the battle. The game page owns the row; each mark belongs to a panel of the synergy bar.
#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "game/core/ui/panel.h"

namespace game {

class BuffRow final : public Panel {
 public:
  using Panel::Panel;

  /// A new, hidden mark. Its children are the looks of the steps, from the first.
  ObjectRef AddBuffAnimation(const ui::Sprite& icon) const;

  void StartReveal() { timeValue = 0; }
  void DisableElements();
  void Update();

 private:
  ObjectRef gridParent = Part("Grid");
  std::optional<float> timeValue;  ///< Seconds into the reveal, while one is under way.
};

}  // namespace game
