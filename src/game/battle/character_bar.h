// The health and mana bar over a unit, and the texts that float up from it. Owned by the unit's controller.
// Its objects are made when the unit first comes into view, so the boards that nobody watches cost no UI.
#pragma once

#include <memory>
#include <string>

#include "game/battle/unit_types.h"

namespace game {

class CharacterBar {
 public:
  CharacterBar(const CharacterData& characterData, const ObjectRef& character);
  ~CharacterBar();

  /// Call it whenever the model or the camera has moved outside a battle.
  void RepositionBar();
  void Update();

  /// Before the unit stores `newHP`: shows the difference as a number.
  void SetHealthUI(float newHP);
  /// Shows the health and mana that the unit has stored.
  void SetSliders();
  void SetMiss();
  void SetBlock();
  /// Only in the tutorial.
  void ShowManaGlow(bool value);

  /// Removes the floating texts.
  void Clear();
  void Destroy();

  /// Empty until the unit has been in view.
  ObjectRef Bar() const;

 private:
  class View;

  void ShowText(const std::string& text, Color color);
  void ShowHPGlow();

  const CharacterData& _charData;
  ObjectRef _top;  ///< Of the figure: the bar stands on it.
  std::unique_ptr<View> _view;
};

}  // namespace game
