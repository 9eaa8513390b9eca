/*
 * Switches the side between its two views and keeps the meter's figures. While the meter is open
 * in a battle, Update reads the watched board into one ranked list per tab, and ShowRows draws the
 * list of the chosen tab. Since the lists stay after the fight, a change of tab then redraws the
 * last figures without touching a unit. RankForMeter works on plain entries and needs no scene.
 */
#include "game/screens/match/battle_meter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"

namespace game {
namespace {

struct Tab {
  std::string_view button;
  float (CharacterrController::*figure)() const;
};

// The position of a tab is also its index in `lists` and the value of `damageTab`, so a new or
// moved tab must be matched there and in `tabCount`.
constexpr std::array<Tab, 3> tabs{{
    {"Panel_DPSMeter/Panel_Back/Image_Back1/Button_DPS", &CharacterrController::GetDps},
    {"Panel_DPSMeter/Panel_Back/Image_Back1/Button_DMG", &CharacterrController::GetDmg},
    {"Panel_DPSMeter/Panel_Back/Image_Back1/Button_HEAL", &CharacterrController::GetHeal},
}};
constexpr std::size_t damageTab = 1;

constexpr std::string_view synergyButton = "Panel_Scroll/Button_Show";
constexpr std::string_view meterButton = "Panel_DPSMeter/Button_Show";
// The scene numbers its rows from 0 to 9. Entries after the tenth are ranked but not drawn.
constexpr std::size_t rowCount = 10;

/// Screens squarer than this move the side towards their edge.
constexpr float narrowRatio = 1.5f;
constexpr Vec2 narrowShift{-50, 0};

std::vector<PlayerDps> ReadFigures(const Tab& tab) {
  std::vector<PlayerDps> entries;
  for (const UnitPtr& unit : WatchedRecord().playerBoardCharacters) {
    // The figures come from the controller, so a unit without one has nothing to read.
    if (!unit->characterController) continue;
    entries.push_back({unit->characterName, static_cast<int>((unit->Controller().*tab.figure)()), unit->isSummoned});
  }
  return RankForMeter(std::move(entries));
}

}  // namespace

// Takes {A 50, A summoned 30} to {A 30}: the summoned entry keeps its own figure, and the hero's
// is dropped rather than added. A summoned entry without a namesake stays as it is.
std::vector<PlayerDps> RankForMeter(std::vector<PlayerDps> entries) {
  // A merged entry counts as a hero's from then on, so a second summoned namesake can take its place in turn.
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (!entries[i].isSummoned) continue;
    for (std::size_t j = entries.size(); j-- > 0;) {
      if (j == i || entries[j].isSummoned || entries[j].name != entries[i].name) continue;
      entries[i].isSummoned = false;
      // When j is below i, the merged entry slides to i - 1 and is visited next. Its flag is
      // already cleared, so the loop passes over it.
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(j));
      break;
    }
  }
  // Stable, so entries with equal figures keep their order and their rows do not trade places
  // between frames.
  std::ranges::stable_sort(entries, std::greater{}, &PlayerDps::dps);
  return entries;
}

BattleMeter::BattleMeter(ObjectRef safeArea) : Panel(std::move(safeArea)) {
  const Vec2 screen{Input::Current().ScreenPixels()};
  // A 1024 by 768 screen gives 1.33 and is shifted, a 1920 by 1080 one gives 1.78 and is not. The
  // test runs once, when the page is built.
  if (screen.x / screen.y < narrowRatio) {
    for (const std::string_view path : {"Panel_Scroll", "Panel_DPSMeter"}) {
      const Handle<ui::Rect> side = Part<ui::Rect>(path);
      side->SetAnchoredPosition(side->AnchoredPosition() + narrowShift);
    }
  }

  OnClick(synergyButton, &BattleMeter::ShowSynergy);
  OnClick(meterButton, &BattleMeter::ShowBattleMeter);
  for (std::size_t i = 0; i < tabs.size(); ++i) OnClick(tabs[i].button, [this, i] { SelectTab(i); });

  ShowSynergy();
  SelectTab(damageTab);
  // Must follow ShowSynergy, which makes this button interactable.
  if (MM::GameManager().IsTutorial()) Part<ui::Button>(meterButton)->SetInteractable(false);
}

void BattleMeter::ShowSide(bool meter) {
  // The button of the view on show is disabled, so just the other one can be pressed.
  Part<ui::Button>(synergyButton)->SetInteractable(meter);
  Part<ui::Button>(meterButton)->SetInteractable(!meter);
  Part("Panel_Scroll/ScrollRect_LevelCharactersInfoPanel")->SetActive(!meter);
  panelBackDPS->SetActive(meter);
}

void BattleMeter::SelectTab(std::size_t selected) {
  tab = selected;
  for (std::size_t i = 0; i < tabs.size(); ++i) Part<ui::Button>(tabs[i].button)->SetInteractable(i != tab);
  ShowRows();
}

void BattleMeter::Update() {
  if (!panelBackDPS->IsActiveSelf() || MM::GameManager().GetCurrentPhase() != GamePhase::BATTLE) return;
  // All the tabs are read, not just the chosen one, so that SelectTab can show current figures at
  // once.
  for (std::size_t i = 0; i < tabs.size(); ++i) lists[i] = ReadFigures(tabs[i]);
  ShowRows();
}

void BattleMeter::ShowRows() const {
  const std::vector<PlayerDps>& list = lists[tab];
  const ObjectRef content = panelBackDPS->Get("Scroll View/Viewport/Content");
  for (std::size_t i = 0; i < rowCount; ++i) {
    const ObjectRef row = content->Get(fmt::format("Panel_Cheracter{}", i));
    const bool used = i < list.size();
    row->SetActive(used);
    row->Get<ui::Text>("Image_NameBack/Text_Name")->SetText(used ? list[i].name : "");
    row->Get<ui::Text>("Image_NameBack/Text_Dps")->SetText(used ? std::to_string(list[i].dps) : "");
    if (!used) continue;
    // The bar is relative to the leader: 50 against a best of 200 fills a quarter. The floor of 1
    // avoids dividing by zero before anyone has scored.
    const float share = static_cast<float>(list[i].dps) / static_cast<float>(std::max(list.front().dps, 1));
    row->Get<ui::Slider>("Slider_Share")->SetValue(share);
  }
}

}  // namespace game
