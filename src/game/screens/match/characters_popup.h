// The hero catalogue: who carries a race or a class. It serves the menu and the match, for one visit of either.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/core/ui/ui_element.h"

namespace game {

class Slot;
class Synergy;

class CharactersPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_CHARACTERS;

  CharactersPopup();
  ~CharactersPopup() override;

  void Init() override;
  void Show() override;

 private:
  void SetData(const ObjectRef& button, const Synergy& synergy, const UnitList& characters);

  std::vector<std::unique_ptr<Slot>> shotSlots;
  ObjectRef chosenButton;
};

}  // namespace game
