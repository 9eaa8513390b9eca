// The side of the game page, which shows either the synergies or the meter that ranks the watched board's units.
// The game page owns it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/ui/panel.h"

namespace game {

/// One unit's figure on the meter.
struct PlayerDps {
  std::string name;
  int dps = 0;
  bool isSummoned = false;
};

/// Highest first. A summoned unit takes the place of a hero, or of a merged entry, whose name it bears.
std::vector<PlayerDps> RankForMeter(std::vector<PlayerDps> entries);

class BattleMeter final : public Panel {
 public:
  /// `safeArea` holds both "Panel_Scroll" and "Panel_DPSMeter".
  explicit BattleMeter(ObjectRef safeArea);

  void ShowSynergy() { ShowSide(false); }
  void ShowBattleMeter() { ShowSide(true); }
  /// Follows the battle while the meter is shown; at other times the rows keep what they showed last.
  void Update();

 private:
  static constexpr std::size_t tabCount = 3;

  void ShowSide(bool meter);
  void SelectTab(std::size_t selected);
  void ShowRows() const;

  ObjectRef panelBackDPS = Part("Panel_DPSMeter/Panel_Back");
  std::array<std::vector<PlayerDps>, tabCount> lists;
  std::size_t tab = 0;
};

}  // namespace game
