// What the hero tooltip is given, and its two forms. The tooltip owns the forms.
#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/battle/unit_types.h"
#include "game/core/ui/panel.h"

namespace game {

class ISkill;
class Synergy;

struct CharacteristicsDataTransition {
  std::string description;
  std::string name;
  ui::Sprite sprite;
  UnitPtr data;  ///< Only the stat form reads it.
};

/// Name, description and icon of a race, a class or a skill.
class RaceClassPanel final : public Panel {
 public:
  using Panel::Panel;

  void SetData(const CharacteristicsDataTransition& data);
};

/// A hero's name and stats.
class StatPanel final : public Panel {
 public:
  using Panel::Panel;

  void SetData(const CharacterData& data);
};

/// Writes a unit's stats into the "Grid_InfoCharacter" of a panel.
void ShowStats(const Panel& panel, const CharacterData& data);
/// Up to seven significant digits and no trailing zeros.
std::string NumberText(float value);

CharacteristicsDataTransition TooltipOf(const Synergy& synergy);
CharacteristicsDataTransition TooltipOf(const ISkill& skill);
/// Opens the tooltip on a race, a class or a skill.
void ShowTooltip(const CharacteristicsDataTransition& data);

}  // namespace game
