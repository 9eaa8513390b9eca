// The menu's two ways to learn: the choice between tutorial and tips, and the tips.
#include <algorithm>
#include <array>

#include "game/core/i_sound_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/services/i_achievement_manager.h"

namespace game {
namespace {

class SelectTutorialPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_SELECT_TUTORIAL;

  SelectTutorialPopup() : UIElement("SelectTutorialPopup") {}

  void Init() override {
    OnDismiss("Background/Button_Close", &SelectTutorialPopup::Close);
    OnButton("Background/Button_BasicTutorial", BasicTutorialHandler);
    OnButton("Background/Button_AdvancedTipsSection", [this] {
      // Closes before the tips open, and the tips do the same on their way back, so the two popups
      // take turns.
      Close();
      MM::UIManager().ShowPopup(UIElementEnum::POPUP_ADVANCED_TIPS);
    });
  }

 private:
  static void BasicTutorialHandler() {
    // Set before the change of state, so that the game state is entered with the tutorial already
    // marked.
    MM::GameManager().SetIsTutorial(true);
    MM::SoundManager().StopMusic(/*isDestroy=*/true);
    MM::SoundManager().PlayMusic(MusicCode::HalloEffect, /*isLoop=*/true);
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_GAME);
  }
};

/// A section counts as read once its mark is off.
class AdvancedTipsPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_ADVANCED_TIPS;

  AdvancedTipsPopup() : UIElement("AdvancedTipsSectionPopup") {}

  void Init() override {
    OnDismiss("Button_Close", [this] {
      Close();
      MM::UIManager().ShowPopup(UIElementEnum::POPUP_SELECT_TUTORIAL);
    });
    for (const std::string_view section : sections) {
      // The handler can keep the view, because it points at a string literal.
      OnClick(ButtonOf(section), [this, section] { SetTipPage(section); });
    }
  }

  void Show() override {
    UIElement::Show();
    // Opening starts at the introduction, whichever section was open last. The click sound plays
    // here as well, since SetTipPage makes it.
    SetTipPage({});
    if (!MM::AchievementManager().CheckWillRead()) return;
    for (const std::string_view section : sections) MarkOf(section)->SetActive(false);
  }

 private:
  // Each name completes object paths: "Gold" needs Panel_Back/Panel_Gold for its text and a
  // Button_Gold in the list, which holds the Image_Info mark and the Image_Select frame. A new
  // section needs these objects and a larger array.
  static constexpr std::array<std::string_view, 7> sections{
      "Gold", "Experience", "Reserve", "SellingHeroes", "ShopLocking", "ShopRerolling", "HeroSynergies"};

  static std::string ButtonOf(std::string_view section) {
    return std::string("Panel_Back/VerticalLayoutGroup_Tips/Button_").append(section);
  }
  ObjectRef MarkOf(std::string_view section) const { return Part(ButtonOf(section))->Get("Image_Info"); }

  /// No section shows the introduction.
  void SetTipPage(std::string_view opened) {
    PlayButtonSound();
    // An empty name equals no section, so the loop below then hides every panel and every
    // selection frame.
    Part("Panel_Back/BaseText")->SetActive(opened.empty());
    for (const std::string_view section : sections) {
      Part(std::string("Panel_Back/Panel_").append(section))->SetActive(section == opened);
      Part(ButtonOf(section))->Get("Image_Select")->SetActive(section == opened);
      // Must come before the check below, or the last unread section would not count. With six
      // marks off, opening the seventh section removes its mark and earns the achievement in the
      // same call.
      if (section == opened) MarkOf(section)->SetActive(false);
    }
    const auto isUnread = [this](std::string_view section) { return MarkOf(section)->IsActiveSelf(); };
    // Once all marks are off, this runs again with every page opened, so GetAchieve is called
    // repeatedly.
    if (std::ranges::none_of(sections, isUnread)) MM::AchievementManager().GetAchieve(AchieveName::WELL_READ);
  }
};

const RegisterScreen<SelectTutorialPopup> chooserRegistration;
const RegisterScreen<AdvancedTipsPopup> tipsRegistration;

}  // namespace
}  // namespace game
