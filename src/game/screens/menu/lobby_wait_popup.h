// Shown while the online service looks for a match: the player's record, the time waited and a way out.
// It lives for one visit of the menu scene.
#pragma once

#include "game/core/ui/ui_element.h"

namespace game {

class LobbyWaitPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_LOBBY_WAIT;

  LobbyWaitPopup() : UIElement("LobbyWaitPopup") {}

  void Init() override;
  void Update() override;
  void Show() override;

  /// Shows the player's record in the kind of match being searched.
  void SetRating();
  /// The seconds waited.
  void SetTime(float value) { _time = value; }

 private:
  void OnClickButtonBack();

  float _time = 0;
};

}  // namespace game
