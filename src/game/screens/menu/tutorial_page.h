// STAND-IN: the scripted tutorial, reduced to the phase that the match and its screens ask about.
#pragma once

#include <algorithm>

#include "game/core/ui/ui_element.h"

namespace game {

class TutorialPage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_TUTORIAL;

  TutorialPage() : UIElement(Object::Create("TutorialPage")) {}

  int GetCurrentPhase() const { return _currentPage; }
  int TwentyIndex() const { return _twentyIndex; }
  void OnClickSkipPanel(int phase) { _currentPage = std::max(_currentPage, phase); }
  void Set21() { _currentPage = 21; }
  void OnClick20Msg() { ++_twentyIndex; }
  void ShowDragErrorMessage() {}
  void ShowDragErrorMessage2() {}

 private:
  int _currentPage = 0;
  int _twentyIndex = 0;
};

}  // namespace game
