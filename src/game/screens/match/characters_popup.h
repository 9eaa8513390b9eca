// The hero catalogue: who carries a race or a class. It serves the menu and the match, for one visit of either.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/core/ui/ui_element.h"

namespace game {

class Slot;

class CharactersPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_CHARACTERS;

  CharactersPopup();
  ~CharactersPopup() override;

  void Init() override;
  void Show() override;

 private:
  void ShowRaceData(Race raceType);
  void ShowClassData(CharacterClass classType);
  void SetData(UnitList characters);

  std::vector<std::unique_ptr<Slot>> shotSlots;
};

}  // namespace game
