// How the match ended: the verdict, a few figures and the last line-up. It lives for one visit of the match scene.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/core/ui/ui_element.h"

namespace game {

class Slot;

class ResultPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_RESULT;

  ResultPopup();
  ~ResultPopup() override;

  void Init() override;

  /// `time` is rich text. The caller shows the popup.
  void SetResult(RoundResult result, std::string_view time, int round, int winCount, int loseCount, int winStreak,
                 const UnitList& characters);

 private:
  void OnOkButtonEvent();

  std::vector<std::unique_ptr<Slot>> slots;
};

}  // namespace game
