// The scripted tutorial. In the menu it is the offer to play it; in its match, one panel for each of 25 phases over
// the game page. The match, the battle and the screens read the phase and move it on (match/tutorial.h).
// It lives for one visit of a scene, so every tutorial starts afresh.
#pragma once

#include <vector>

#include "game/core/ui/ui_element.h"

namespace game {

class TutorialPage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_TUTORIAL;

  TutorialPage() : UIElement("TutorialPage") {}

  void Init() override;
  void Show() override;
  void Update() override;

  int GetCurrentPhase() const { return currentPage; }
  /// The steps taken in the second fight.
  int TwentyIndex() const { return _twentyIndex; }
  /// Enters a phase, unless the tutorial is past it.
  void OnClickSkipPanel(int phase);
  /// The second fight is over.
  void Set21();
  /// One step of the second fight: go on, wait, lose at once, and move on.
  void OnClick20Msg();
  // A refused drop of the first and of the second hero.
  void ShowDragErrorMessage();
  void ShowDragErrorMessage2();

 private:
  void BindBackdrops();
  /// Acts on a tap on any piece of the backdrop below `holder`.
  void OnBackdrop(const ObjectRef& holder, const Action& action);
  void SetPanel(int phase);
  /// Shows and hides children of the current phase's panel.
  void Swap(std::initializer_list<std::string_view> hidden, std::initializer_list<std::string_view> shown);
  /// Trades the backdrop piece that covers all for those that leave the wanted offers open.
  void UncoverOffers(std::string_view cover);

  void ShowDropRefusal(std::string_view panel);
  void OnClickButtonConfirmSkip();
  void SecondShopPhaseShowMessage();
  void ThirdShopPhaseShowMessage();
  void FinishTutorial();

  std::vector<ObjectRef> panels;
  int currentPage = 0;
  int _secondShopIndex = 0;
  int _thirdShopIndex = 0;
  int _twentyIndex = 0;
  bool isUpgrade = false;
  float combineWait = 0;
};

}  // namespace game
