// The synergies of the watched board: one panel for each race and class that its heroes carry, the strongest first.
// Whoever puts a hero on that board or takes one off tells the bar. The game page owns it.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/core/ui/panel.h"

namespace game {

class BaffPanel;
class BuffRow;

class BaffBar final : public Panel {
 public:
  /// Panels that have reached a threshold keep a mark in `marks`, which outlives the bar.
  BaffBar(ObjectRef bar, BuffRow& marks);
  ~BaffBar();

  /// Registers or unregisters one hero. Online, a seat other than the watched one is ignored; -1 never is.
  void UpdateBaffBar(const UnitPtr& charData, bool isAdd, int playerIndex);
  void Clear();

 private:
  void Recount();
  void Reorder();

  BuffRow& marks;
  ObjectRef prefabBaffPanel = Part("Panel_LevelCharacterInfo");
  std::vector<std::unique_ptr<BaffPanel>> panels;  ///< In the order in which they were made.
  UnitList characters;                             ///< One entry for each registration.
};

}  // namespace game
