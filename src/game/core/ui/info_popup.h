// The tooltip of a hero, skill, race or class. It stays beside the pointer until that is released.
#pragma once

#include <memory>

#include "game/core/ui/ui_element.h"

namespace game {

class RaceClassPanel;
class StatPanel;
struct CharacteristicsDataTransition;

class InfoPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_INFO;

  InfoPopup();
  ~InfoPopup() override;

  /// Places and fills the tooltip: the hero's stats, or else the record's own text. The caller shows it.
  void SetData(bool isStat, const CharacteristicsDataTransition& data);
  void SetOff() { Close(); }

  void Init() override;
  void Update() override;

 private:
  std::unique_ptr<StatPanel> statPanel;
  std::unique_ptr<RaceClassPanel> raceClassPanel;
};

}  // namespace game
