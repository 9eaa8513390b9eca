/*
 * Shows one synergy of the watched board: its icon, its count against the next threshold, and its
 * stars. SetCount drives everything, deriving the step and then refreshing the panel and its mark
 * in the buff row. The mark lives outside the panel, which therefore creates and removes it
 * itself. Rank reads what the last SetCount left behind, so it has a meaning only after one.
 */
#include "game/screens/match/baff_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "game/battle/synergy.h"
#include "game/screens/match/buff_row.h"
#include "game/screens/match/tooltip_forms.h"

namespace game {
namespace {

constexpr std::string_view iconPath = "Baffs/Image_AbilityIcons";
// Look 0 stands for no threshold reached, looks 1 to 3 for the steps.
constexpr int stepLookCount = 4;
constexpr Color starActiveColor{1, 1, 1, 1};
constexpr Color starInactiveColor{1, 1, 1, 0.3f};

std::unique_ptr<Synergy> Make(SynergyKind kind) {
  // The stated return type gives all alternatives one common type, which std::visit demands.
  return std::visit([](auto member) -> std::unique_ptr<Synergy> { return MakeSynergy(member); }, kind);
}

/// Takes an object out of its list now, since destruction waits for the end of the frame.
void Remove(const ObjectRef& object) {
  // A panel that is not lit has no mark to remove.
  if (!object) return;
  object->SetActive(false);
  object->SetParent({});
  object->Destroy();
}

}  // namespace

BaffPanel::BaffPanel(ObjectRef panel, SynergyKind kind, BuffRow& marks)
    : Panel(std::move(panel)), kind(kind), synergy(Make(kind)), thresholds(synergy->BuffSteps()), marks(marks) {
  Part<ui::Image>(iconPath)->SetSprite(ui::Sprite::Named(synergy->Sprite()));
  SetText("Text_Name", std::string(synergy->Name()));
  OnPress({}, [this] { ShowData(); });
  SetActive(true);
}

BaffPanel::~BaffPanel() {
  // The mark hangs in another row and would outlast the panel's own objects.
  Remove(mark);
  Remove(Root());
}

void BaffPanel::SetCount(int count) {
  currentCount = count;
  // Thresholds must ascend. With 2, 4 and 6, a count of 3 is step 1 and reads "3/4"; a count of 4
  // is step 2 and reads "4/6". At 6 the index is held at the last entry, for "6/6".
  currentStep = static_cast<int>(std::ranges::upper_bound(thresholds, count) - thresholds.begin());
  const int maxCount = thresholds.empty() ? 0 : thresholds[std::min<std::size_t>(currentStep, thresholds.size() - 1)];
  SetText("Text_Score", fmt::format("{}/{}", currentCount, maxCount));
  ShowStep();
  ShowMark();
}

void BaffPanel::ShowData() const { ShowTooltip(TooltipOf(*synergy)); }

bool BaffPanel::IsLit() const {
  // Also ensures that there is a first threshold to look at below.
  if (currentStep == 0) return false;
  // Devils share their power with no other devil.
  return kind != SynergyKind(Race::DEVIL) || currentCount <= thresholds.front();
}

void BaffPanel::ShowStep() const {
  // A step reached without its power shows none of the looks, not even the one for step 0.
  const bool dark = currentStep > 0 && !IsLit();
  for (int step = 0; step < stepLookCount; ++step) {
    Part(fmt::format("Baffs/Image_Baff_{}", step))->SetActive(step == currentStep && !dark);
  }
  starsParent->SetActive(IsLit());
  for (const ObjectRef& star : starsParent->Children()) {
    star->SetActive(star->SiblingIndex() < std::ssize(thresholds));
    star->Get<ui::Image>()->SetColor(star->SiblingIndex() < currentStep ? starActiveColor : starInactiveColor);
  }
}

void BaffPanel::ShowMark() {
  // Emptying the member lets a later count that lights the panel again make a new mark.
  if (!IsLit()) return Remove(std::exchange(mark, {}));
  if (!mark) mark = marks.AddBuffAnimation(Part<ui::Image>(iconPath)->GetSprite());
  for (const ObjectRef& look : mark->Children()) look->SetActive(look->SiblingIndex() == currentStep - 1);
}

std::tuple<int, int, int> BaffPanel::Rank() const {
  // Panels of equal step are ranked by their number of thresholds, then by count. A dark panel has
  // no stars in sight and falls behind the lit ones of its step.
  const int starsInSight = starsParent->IsActive() ? static_cast<int>(thresholds.size()) : 0;
  return {currentStep, starsInSight, currentCount};
}

}  // namespace game
