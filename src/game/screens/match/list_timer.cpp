/*
 * Plays one combine in the hand, a few frames after it was requested. The constructor starts a
 * timer, and Update does nothing until that runs out. Then it shows the glows, empties the used
 * cards and has the shop, if there is one, look for matching cards again. The list must hold at
 * least one entry, as its first one is read unconditionally.
 */
#include "game/screens/match/list_timer.h"

#include <algorithm>
#include <span>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/match/tutorial.h"
#include "game/screens/match/player_hand_panel.h"
#include "game/screens/match/shop_popup.h"

namespace game {
namespace {

constexpr float startDelay = 3 * Time::frame;
constexpr float flightTime = 1.5f;
// Twice the flight time, so a glow rests at its target for the second half of its life.
constexpr float glowTime = 3;

/// Shows a copy of one of the hand's templates for a while.
ObjectRef ShowAt(const PlayerHandPanel& hand, std::string_view templatePath, Vec3 position) {
  const ObjectRef original = hand.Part(templatePath);
  ObjectRef copy = original->Clone(original->Parent());
  copy->SetPosition(position);
  copy->SetActive(true);
  copy->Destroy(glowTime);
  return copy;
}

/// Where on the screen the hero stands into which `used` went; the middle of the screen if there is none.
Vec3 GetUnitPostition(const CharacterData& used) {
  for (const UnitPtr& hero : WatchedRecord().playerBoardCharacters) {
    // A used copy of level 1 matches a hero with the same id at level 2 or above. Heroes without a
    // controller have no position to read and are passed over.
    if (hero->id != used.id || hero->level <= used.level || !hero->characterController) continue;
    return {Camera::Main()->WorldToScreen(hero->Controller().Position()), 0};
  }
  return MM::UIManager().MainCanvas()->Position();
}

}  // namespace

ListTimer::ListTimer(UnitList copies) : compareList(std::move(copies)) { timer.Start(startDelay); }

void ListTimer::Update(PlayerHandPanel& hand) {
  if (!timer.CheckTimeEvent(Time::Delta())) return;
  timer.ClearCurrentValue();

  if (TutorialPhase() < tutorial::combine) AnimateCombination(hand);
  // Comes after the animation, which finds the used cards by the heroes they still hold. The cards
  // are emptied even when the animation is left out.
  ClearSlotsData(hand);
  if (auto* shop = GetUIClass<ShopPopup>()) shop->CheckForSameCards();
}

void ListTimer::AnimateCombination(const PlayerHandPanel& hand) const {
  const Slot* stays = compareList.front() ? hand.FindCard(compareList.front()) : nullptr;
  if (stays) ShowAt(hand, "Panel_Join/Panel_Arrow", stays->GetSlot()->Position());

  for (const UnitPtr& copy : compareList) {
    const Slot* card = copy ? hand.FindCard(copy) : nullptr;
    if (!card) continue;
    const ObjectRef glow = ShowAt(hand, "Panel_Join/Image_Element", card->GetSlot()->Position());
    // The copy that stays gets a glow too, but its glow does not fly.
    if (copy == compareList.front()) continue;
    const Vec3 target = stays ? stays->GetSlot()->Position() : GetUnitPostition(*copy);
    engine::MoveTo(glow->Child(0), target, flightTime);
  }
}

void ListTimer::ClearSlotsData(PlayerHandPanel& hand) const {
  // Skips the first entry, because that copy keeps its card.
  for (const UnitPtr& used : std::span(compareList).subspan(1)) hand.ClearSlotWithData(used);
}

}  // namespace game
