/*
 * Fills the text and image parts of two panels from character, synergy and skill data. The
 * TooltipOf overloads pack a synergy or a skill into one struct, which ShowTooltip hands to the
 * popup before it is shown. Stats take another path: StatPanel writes the name and leaves the
 * numbers to ShowStats.
 */
#include "game/screens/match/tooltip_forms.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "game/battle/character_data.h"
#include "game/battle/i_skill.h"
#include "game/battle/synergy.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/info_popup.h"

namespace game {

void RaceClassPanel::SetData(const CharacteristicsDataTransition& data) {
  SetText("Text_Name", data.name);
  SetText("Text_Info", data.description);
  Part<ui::Image>("Image_Icon")->SetSprite(data.sprite);
}

void StatPanel::SetData(const CharacterData& data) {
  SetText("Text_Name", data.characterName);
  ShowStats(*this, data);
}

void ShowStats(const Panel& panel, const CharacterData& data) {
  const auto show = [&](std::string_view stat, std::string value) {
    panel.SetText(fmt::format("Grid_InfoCharacter/Panel_{}/Text_Value", stat), std::move(value));
  };
  show("Damage", NumberText(data.damage));
  show("Armor", std::to_string(data.armor));
  // A melee unit reads 0, and any other type reads its enum value plus one, so a value of 1 shows
  // as 2.
  show("Range", std::to_string(data.rangeType == Range::MELEE ? 0 : static_cast<int>(data.rangeType) + 1));
  show("MagicArmor", NumberText(data.magicResist));
  show("Health", NumberText(data.maxHealth));
}

// 12.5 prints as "12.5" and 100 as "100", but 12345678 turns into "1.234568e+07".
std::string NumberText(float value) { return fmt::format("{:.7g}", value); }

void ShowTooltip(const CharacteristicsDataTransition& data) {
  auto* tooltip = GetUIClass<InfoPopup>();
  if (!tooltip) return;
  tooltip->SetData(false, data);
  MM::UIManager().ShowPopup(InfoPopup::key);
}

CharacteristicsDataTransition TooltipOf(const Synergy& synergy) {
  // The description comes before the name. Both are strings, so swapping them would still compile.
  return {synergy.Description(), std::string(synergy.Name()), ui::Sprite::Named(synergy.Sprite()), nullptr};
}

CharacteristicsDataTransition TooltipOf(const ISkill& skill) {
  return {std::string(skill.Description()), std::string(skill.Name()), ui::Sprite::Named(skill.SpriteSkill()), nullptr};
}

}  // namespace game
