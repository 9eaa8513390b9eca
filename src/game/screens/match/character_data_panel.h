// The panel of the unit that the player has picked: its stats, health, skill and synergies, and the sell button.
// The game page owns it.
#pragma once

#include "game/battle/unit_types.h"
#include "game/core/ui/panel.h"

namespace game {

class CharacterDataPanel final : public Panel {
 public:
  explicit CharacterDataPanel(ObjectRef panel);

  /// What a hero sells for, whoever sells it.
  static int CalculateCost(const CharacterData& data);

  void SetData(UnitPtr unit);
  /// Follows the unit's health and cooldown.
  void Update();

 private:
  void SetNameColor();
  void SetSkillData() const;
  void SetRaceData(std::size_t raceNum) const;
  void SetClassData(std::size_t classNum) const;
  void ShowIcons();
  /// The figures as they stand when the panel opens, in whole numbers while it follows a fight.
  void SetCurrentHealth(bool wholeNumbers = true);
  void UpdateSkill();
  bool ShowsSellButton() const;
  void OnClickSellButtonEventHandler();

  UnitPtr data;  ///< Kept after the panel hides.
};

}  // namespace game
