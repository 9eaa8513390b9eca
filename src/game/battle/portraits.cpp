// The sprites "portrait:heroes/honor_guard" and so on: each unit's bust, rendered from its model when first shown.
#include "engine/data/document.h"
#include "engine/render/portrait.h"
#include "engine/ui/sprite.h"
#include "game/battle/character_data.h"
#include "game/battle/character_sheet.h"

namespace game {
namespace {

/// A hero stands before the colours of its first race.
engine::PortraitStyle StyleOf(const CharacterSheet& sheet) {
  const std::string_view wanted = sheet.races.empty() ? "creature" : NameOf(sheet.races.front());
  return engine::ReadDocument("units/portraits.xml", "portraits", [&](const Node& root) {
    engine::PortraitStyle found;
    for (const Node* portrait : root.Children("portrait")) {
      const auto style = engine::PortraitStyle::Read(*portrait);
      if (portrait->Get("of") == wanted) found = style;
    }
    return found;
  });
}

ui::Sprite PortraitOf(const CharacterSheet& sheet) {
  return ui::Sprite::Generated("portrait:" + sheet.file, [&sheet](glm::ivec2) {
    return engine::RenderPortrait(*CharacterData(sheet).CharPrefab(), StyleOf(sheet));
  });
}

std::optional<ui::Sprite> FindPortrait(std::string_view file) {
  const Roster& roster = Roster::Get();
  for (const auto* sheets : {&roster.heroes, &roster.creeps, &roster.summons}) {
    const auto found = std::ranges::find(*sheets, file, &CharacterSheet::file);
    if (found != sheets->end()) return PortraitOf(*found);
  }
  return std::nullopt;
}

const ui::RegisterSpriteScheme registration("portrait", FindPortrait);

}  // namespace
}  // namespace game
