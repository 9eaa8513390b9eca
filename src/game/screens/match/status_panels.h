// The small displays along the top of the game page, which owns them.
#pragma once

#include "game/core/game_timer.h"
#include "game/core/ui/panel.h"

namespace game {

/// The seconds left in the phase, with ticking and a pulse before a battle.
class PhaseClock final : public Panel {
 public:
  using Panel::Panel;

  void Update();
  void StartTicking();

 private:
  ObjectRef fiveSeccondsCDPanel = Part("Panel_FiveSeccondsCD");
};

/// The colour of a battery charged this far, from 0 to 1.
Color BatteryColor(float level);

/// The device's charge. Hidden on a machine without a battery.
class BatteryPanel final : public Panel {
 public:
  explicit BatteryPanel(ObjectRef panel);

  void Update();

 private:
  void SetBatteryData();

  GameTimer updateBatteryTimer;
};

/// What the round will pay, shown while the gold display is held.
class IncomePanel final : public Panel {
 public:
  using Panel::Panel;

  void UpdateData(int baseIncome, int interestIncome, int victoyIncome, int streak, int bounty);
};

/// What the last round has paid, shown as the shop opens.
class GoldReceivePanel final : public Panel {
 public:
  using Panel::Panel;

  void Show(int base, int interest, int streak);
};

}  // namespace game
