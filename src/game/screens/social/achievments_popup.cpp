// The list of daily bonuses and achievements. It only shows them: rewards are accepted in the popup that offers them.
#include <fmt/chrono.h>

#include <deque>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/mm.h"
#include "game/core/ui/list_rows.h"
#include "game/core/ui/ui_element.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

const Color white{1, 1, 1, 1};
const Color green{0, 1, 0, 1};
const Color grey{0.5f, 0.5f, 0.5f, 1};

// One row, for a daily bonus or an achievement. It keeps no state of its own: the setters write
// straight to the widgets, so the popup calls them again on each showing.
class AchievementPanel final : public Panel {
 public:
  using Panel::Panel;

  void SetFields(const Achieve& record, bool claimed) const {
    SetText("Text_AchievmentName", record.name);
    SetText("Text_AchievmentDescription", record.goal);
    SetText("Text_CrownScore", std::to_string(record.reward));
    Part<ui::Text>("Text_DoneNoDone")->SetColor(claimed ? green : grey);
    Part("Image_Done")->SetActive(claimed);
  }

  // For 1 of 4 the text is "1/4" and the bar fills to 0.25. The casts matter, since integer
  // division would give 0 until the goal is reached. `max` must be above zero.
  void SetProgress(int current, int max) const {
    SetText("Text_Value", fmt::format("{}/{}", current, max));
    Part<ui::Image>("Image_Back/Image_Value")->SetFillAmount(static_cast<float>(current) / static_cast<float>(max));
  }

  // Sets white as well as grey, so a row greyed on an earlier showing recovers its colour.
  void SetGray(bool gray) const {
    for (const char* path : {"Text_AchievmentName", "Text_AchievmentDescription", "Text_CrownScore"}) {
      Part<ui::Text>(path)->SetColor(gray ? grey : white);
    }
  }
};

/// As hh:mm:ss. Empty while a bonus can be earned.
std::string TimeToNextBonus() {
  const IAchievementManager& achievements = MM::AchievementManager();
  constexpr std::chrono::days day{1};
  // The wait ends at the start of the day after the last bonus, not 24 hours after it. A bonus
  // taken at 15:30 counts from 00:00 of that day, so at 22:00 the same evening two hours are left,
  // shown as "02:00:00".
  const auto nextDay = std::chrono::floor<std::chrono::days>(MM::BackendManager().DailyBonusDate()) + day;
  const std::chrono::seconds left = nextDay - achievements.CurrentDateTime();
  // More than a day is left only while the date is unknown.
  if (!achievements.CheckDailyTimer() || left.count() <= 0 || left >= day) return {};
  return fmt::format("{:%T}", left);
}

// Builds its rows once in Init and refills them on each Show. While it stays open only the
// countdown moves, so a reward claimed meanwhile appears at the next showing.
class AchievmentsPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_ACHIEVMENTS;

  AchievmentsPopup() : UIElement("AchievmentsPopup") {}

  void Init() override {
    for (std::size_t i = 0; i < IAchievementManager::dailyCount; ++i) {
      dailyPanels.emplace_back(
          daily->Get(fmt::format("VerticalLayoutGroup_DailyAchievements/Panel_DailyAchievement{}", i)));
    }
    const ObjectRef rowTemplate = Part(
        "Panel_Achievements/Panel_Achieve/ScrollRect_Achievements/VerticalLayoutGroup_Achievements/Panel_Achievement");
    // Rows are added in the order of the enum, because ShowAchievements finds a row by the numeric
    // value of its name.
    for (const AchieveName name : MembersOf<AchieveName>()) {
      const ObjectRef row = AddRow(rowTemplate);
      row->Get<ui::Image>("Image_Frame/Image_Icon")
          ->SetSprite(ui::Sprite::Named(fmt::format("achievement-{}", NameOf(name))));
      achievementPanels.emplace_back(row);
    }

    OnButton("Panel_Achievements/Button_Close", &AchievmentsPopup::Close);
    OnPress("Image_Fade", [this] {
      PlayButtonSound();
      Close();
    });
  }

  void Show() override {
    UIElement::Show();
    ShowDailyBonuses();
    ShowAchievements();
    // Sets the timer at once, so no text from an earlier showing lingers until the next frame.
    Update();
  }

  void Update() override {
    const std::string left = TimeToNextBonus();
    daily->Get<ui::Text>("Text_Timer")->SetText(left);
    daily->Get("Text_TimerLabel")->SetActive(!left.empty());
  }

 private:
  void ShowDailyBonuses() const {
    const IAchievementManager& achievements = MM::AchievementManager();
    const auto bonuses = achievements.DailyBonus();
    // Init made dailyCount panels, so the list of bonuses must not be longer than that.
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
      const bool claimed = achievements.CheckDailyComplite()[i];
      dailyPanels[i].SetFields(bonuses[i], claimed);
      // There is one bonus a day, so claiming it rules the other out.
      dailyPanels[i].SetGray(!claimed && achievements.CheckDailyTimer());
    }
  }

  void ShowAchievements() const {
    const IAchievementManager& achievements = MM::AchievementManager();
    for (const AchieveName name : MembersOf<AchieveName>()) {
      const auto i = static_cast<std::size_t>(name);
      const Achieve& record = achievements.Achieves()[i];
      const bool claimed = achievements.CheckAchieveComplite()[i];
      // Only READY_FOR_WAR has a counter. For the others the claimed flag becomes 0 or 1, so one
      // with a progressMax of 1 goes from "0/1" to "1/1".
      const int progress = name == AchieveName::READY_FOR_WAR ? MM::BackendManager().ReadyForWar() : claimed;
      achievementPanels[i].SetFields(record, claimed);
      achievementPanels[i].SetProgress(progress, record.progressMax);
    }
  }

  ObjectRef daily = Part("Panel_Achievements/Panel_Daily");
  // A deque leaves its elements where they are when it grows at the end, so each panel keeps its
  // address.
  std::deque<AchievementPanel> dailyPanels;
  std::deque<AchievementPanel> achievementPanels;
};

const RegisterScreen<AchievmentsPopup> registration;

}  // namespace
}  // namespace game
