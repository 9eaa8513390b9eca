/*
 * Leads the player through the tutorial with one panel per phase; currentPage is the phase on
 * show. Init binds the backdrops of each panel, and a tap there either moves on through
 * OnClickSkipPanel or steps through messages inside the phase, counted by an index of its own.
 * Update serves only the combine phase, which goes on by time. In the main menu the page offers to
 * start the tutorial instead. Skipping during the match and finishing both clear the tutorial flag
 * and change the state back to the menu.
 */
#include "game/screens/menu/tutorial_page.h"

#include "engine/ui/text.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/utilites.h"
#include "game/match/i_game_manager.h"
#include "game/match/tutorial.h"
#include "game/screens/menu/tutorial_script.h"

namespace game {
namespace {

using namespace tutorial;

const RegisterScreen<TutorialPage> registration;

constexpr std::string_view backdropPrefix = "Image_Fade";
constexpr float secondsBeforeCombine = 1;
/// The phases that a tap anywhere leaves for the next.
constexpr int readAndTapPhases[]{welcome,     handLesson,         firstHeroPlaced, attacksLesson, manaLesson,
                                 skillLesson, secondBattleBegins, healthLesson,    matchEnds,     economyLesson};
constexpr std::string_view textsToChange[]{
    "Panel_Skip/Button_Start/Text_Name",
    "Panel_Skip/Button_Back/Text_Name",
    "Panel_Skip/Text_Info",
    "Panel_StartTuttorial/Text_Info",
    "Panel_StartTuttorial/Button_Start/Text_Name",
    "Panel_StartTuttorial/Button_Back/Text_Name",
};

bool IsInMainMenu() { return MM::StateManager().AppState() == ApplicationState::STATE_MAIN_MENU; }

void StartTutorial() {
  MM::GameManager().SetIsTutorial(true);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_GAME);
}

}  // namespace

// The root's children must stand in the order of the phases: child 0 is the offer, phase 0 is
// child 1, phase 5 is child 6.
void TutorialPage::Init() {
  // The offer comes before the phases' panels; Home and its question come after them.
  for (int phase = 0; phase <= farewell; ++phase) panels.push_back(Root()->Child(phase + 1));

  const auto askToSkip = [this] { Part("Panel_Skip")->SetActive(true); };
  OnButton("Panel_StartTuttorial/Button_Start", StartTutorial);
  OnButton("Panel_StartTuttorial/Button_Back", askToSkip);
  OnButton("Button_Home", askToSkip);
  OnButton("Panel_Skip/Button_Start", &TutorialPage::OnClickButtonConfirmSkip);
  OnButton("Panel_Skip/Button_Back", [this] { Part("Panel_Skip")->SetActive(false); });
  BindBackdrops();
  Part("Button_Home")->SetActive(!IsInMainMenu());
}

void TutorialPage::BindBackdrops() {
  // The phase is captured by value, so each panel keeps its own successor.
  for (const int phase : readAndTapPhases) OnBackdrop(panels[phase], [this, phase] { OnClickSkipPanel(phase + 1); });
  OnBackdrop(panels[firstPurchase],
             [this] { SetText("Panel_Shop1/Panel_Error/Text_Info", "Let's tap on the Honor Guard to buy her!"); });
  OnBackdrop(panels[closeFirstShop], CloseShop);
  OnBackdrop(panels[firstBattleEnds], EndFirstBattle);
  // OnBackdrop looks only at direct children, so this phase has to name the inner panel that holds
  // its backdrops.
  OnBackdrop(panels[incomeLesson]->Get("FafeArea_Panel"), [this] { OnClickSkipPanel(buyTwoCopies); });
  OnBackdrop(panels[buyTwoCopies], &TutorialPage::SecondShopPhaseShowMessage);
  OnBackdrop(panels[combine], [this] {
    // Taps do nothing until Update has combined the copies.
    if (isUpgrade) OnClickSkipPanel(buySecondHero);
  });
  OnBackdrop(panels[buySecondHero], &TutorialPage::ThirdShopPhaseShowMessage);
  OnBackdrop(panels[closeThirdShop], CloseShop);
  OnBackdrop(panels[secondBattleEnds], &TutorialPage::OnClick20Msg);
  OnBackdrop(panels[farewell], &TutorialPage::FinishTutorial);
}

void TutorialPage::OnBackdrop(const ObjectRef& holder, const Action& action) {
  // Turns the holder's full path into one relative to the root, as OnClick takes it: with the root
  // at "A/B", a holder at "A/B/C" gives "C". The 1 is for the slash, so the holder must lie below
  // the root.
  const std::string path = holder->Path().substr(Root()->Path().size() + 1);
  for (const ObjectRef& piece : holder->Children()) {
    if (piece->Name().starts_with(backdropPrefix)) OnClick(path + "/" + piece->Name(), action);
  }
}

void TutorialPage::Show() {
  UIElement::Show();
  Part("Panel_StartTuttorial")->SetActive(IsInMainMenu());
  Part("Panel_Skip")->SetActive(false);
  const auto font = IsInMainMenu() ? Utilites::Fonts::GeorgiaOne : Utilites::Fonts::Acme;
  for (const std::string_view path : textsToChange) Utilites::SetFont(*Part<ui::Text>(path), font);
}

void TutorialPage::Update() {
  // isUpgrade makes this happen once: after one second in the phase the copies are combined, the
  // message changes, and from then on a tap leads further.
  if (currentPage != combine || isUpgrade) return;
  combineWait += Time::Delta();
  if (!Time::Reached(combineWait, secondsBeforeCombine)) return;
  isUpgrade = true;
  CombineCopies();
  Swap({}, {"Panel_Message4"});
}

void TutorialPage::OnClickSkipPanel(int phase) {
  // Keeps a late call from leading backwards: at phase 5, a call for 4 is ignored, while 5 and 6
  // pass.
  if (phase < currentPage) return;
  // The panel is switched before the phase is entered, because Swap and UncoverOffers work on the
  // panel of currentPage.
  SetPanel(phase);
  EnterPhase(phase);
}

void TutorialPage::SetPanel(int phase) {
  currentPage = phase;
  for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == phase);
}

// Goes straight to the panel, without the order check or EnterPhase.
void TutorialPage::Set21() { SetPanel(healthLesson); }

void TutorialPage::Swap(std::initializer_list<std::string_view> hidden, std::initializer_list<std::string_view> shown) {
  // Hiding comes first, so a name in both lists would end up shown. The names are looked up in the
  // current panel only.
  for (const std::string_view name : hidden) panels[currentPage]->Get(name)->SetActive(false);
  for (const std::string_view name : shown) panels[currentPage]->Get(name)->SetActive(true);
}

void TutorialPage::UncoverOffers(std::string_view cover) {
  for (const ObjectRef& piece : panels[currentPage]->Children()) {
    // Hides the named backdrop and shows all the others, so whatever lies beneath that one can be
    // reached.
    if (piece->Name().starts_with(backdropPrefix)) piece->SetActive(piece->Name() != cover);
  }
}

void TutorialPage::SecondShopPhaseShowMessage() {
  // Each tap takes one step. The first three change the message, the third also opening the gap in
  // the backdrop; from the fourth on, taps bring up the error text.
  switch (_secondShopIndex++) {
    case 0:
      Swap({"Panel_Message0"}, {"Panel_Message1"});
      HideExpGlow();
      break;
    case 1: Swap({"Panel_Message1"}, {"Panel_Message2"}); break;
    case 2:
      Swap({"Panel_Message2", "Text_Tap0"}, {"Panel_Message3", "Text_Tap1"});
      UncoverOffers("Image_Fade7");
      break;
    default: Swap({"Panel_Message3"}, {"Panel_Error"}); break;
  }
}

void TutorialPage::ThirdShopPhaseShowMessage() {
  switch (_thirdShopIndex++) {
    case 0: Swap({"Panel_Message0"}, {"Panel_Message1"}); break;
    case 1:
      Swap({"Panel_Message1"}, {"Panel_Message2"});
      UncoverOffers("Image_Fade5");
      break;
    // The first tap after the gap has opened shows the error; later ones change nothing.
    case 2:
      Swap({"Text_Tap0", "Text_Tap1"}, {"Panel_Error"});
      UncoverOffers("Image_Fade5");
      break;
    default: break;
  }
}

void TutorialPage::OnClick20Msg() {
  // The tap at 1 changes nothing on the panel but still counts, so the next one loses the battle
  // and the one after that moves on to the health lesson.
  switch (_twentyIndex++) {
    case 0:
      Swap({"Panel_Message0", "Text_Tap"}, {});
      Time::SetScale(1);
      break;
    case 1: break;
    case 2:
      LoseSecondBattle();
      Swap({"Image_Fade"}, {});
      break;
    default: Set21(); break;
  }
}

void TutorialPage::ShowDragErrorMessage() { ShowDropRefusal("Panel_Game2"); }

void TutorialPage::ShowDragErrorMessage2() { ShowDropRefusal("Panel_Game10"); }

void TutorialPage::ShowDropRefusal(std::string_view panel) {
  const ObjectRef shown = Part(panel);
  shown->Get("Text_Info")->SetActive(true);
  // The card may have been dropped on another place of the hand on its way, where that arrow does not point.
  shown->Get("Arrow_Card")->SetActive(false);
}

void TutorialPage::OnClickButtonConfirmSkip() {
  IGameManager& match = MM::GameManager();
  // Without a running tutorial this came from the offer in the menu, and there is no match to end.
  if (!match.IsTutorial()) {
    MM::UIManager().ShowPage(UIElementEnum::PAGE_MENU);
    return;
  }
  // The time scale is global, so one changed during the tutorial would carry over into the menu.
  Time::SetScale(1);
  match.EndBattle();
  match.SetIsTutorial(false);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
}

void TutorialPage::FinishTutorial() {
  MM::GameManager().SetIsTutorial(false);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU_TUTORIAL);
  // Back at the first phase, so OnClickSkipPanel accepts early phases again.
  currentPage = 0;
}

}  // namespace game
