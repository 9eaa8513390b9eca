/*
 * Turns the pointer events of a hand card into a reorder, a placement or a swap. The start of the
 * drag decides whether the card may move, and `isObj` carries that answer to the later steps. Low
 * on the screen OnDrag reorders the hand; above that Update shows the guide on the board.
 * Releasing the card ends the drag first and then resolves the drop. The permissions are asked for
 * again on the way, because the phase or the shop may change during a drag.
 */
#include "game/screens/match/drag_card_component.h"

#include "engine/platform/input.h"
#include "engine/scene/scene_builder.h"
#include "engine/ui/pointer_events.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/drag_guide.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/match/tutorial.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/player_hand_panel.h"
#include "game/screens/match/shop_popup.h"
#include "game/screens/menu/tutorial_page.h"

namespace game {
namespace {

const RegisterComponent<DragCardComponent> registration("drag-card");

/// The frame that a card shows while it is dragged.
constexpr std::string_view liftedMark = "Image_Lifted";

GamePage& Page() { return *GetUIClass<GamePage>(); }

// The shop popup must exist and be closed. The tutorial step after the first placement blocks
// dragging altogether.
bool IsDragAllowed() {
  const auto* shop = GetUIClass<ShopPopup>();
  return shop && !shop->CheckIsActive() && IsWatchingOwnBoard() && TutorialPhase() != tutorial::firstHeroPlaced;
}

// Stricter than dragging itself: outside the shop phase a card can still be reordered in the hand,
// but not put on the board.
bool IsBoardDropAllowed() {
  const IGameManager& match = MM::GameManager();
  if (!IsDragAllowed() || match.GetCurrentPhase() != GamePhase::SHOP) return false;
  return match.IsTutorial() || Page().IsFightButtonActive();
}

bool IsBoardFull() { return std::ssize(OwnRecord().playerBoardCharacters) >= OwnRecord().BoardLimit(); }

// Just the two placement steps react. A success moves the tutorial one step on, and a failure
// shows the message of that step and stays.
void TellTutorialOfDrop(bool placed) {
  const int phase = TutorialPhase();
  if (phase != tutorial::firstPlacement && phase != tutorial::secondPlacement) return;
  if (placed) {
    AdvanceTutorialTo(phase + 1);
  } else if (phase == tutorial::firstPlacement) {
    GetUIClass<TutorialPage>()->ShowDragErrorMessage();
  } else {
    GetUIClass<TutorialPage>()->ShowDragErrorMessage2();
  }
}

}  // namespace

void DragCardComponent::Awake() {
  ui::PointerEvents& events = *Owner().Require<ui::PointerEvents>();
  // The press alone completes this step, before any drag begins.
  events.onDown.Subscribe(*this, [](const ui::PointerEvent&) {
    if (TutorialPhase() == tutorial::pressFirstCard) AdvanceTutorialTo(tutorial::firstPlacement);
  });
  events.onBeginDrag.Subscribe(*this, [this](const ui::PointerEvent&) { OnBeginDrag(); });
  events.onDrag.Subscribe(*this, [this](const ui::PointerEvent& event) { OnDrag(event.position); });
  events.onEndDrag.Subscribe(*this, [this](const ui::PointerEvent&) { OnEndDrag(); });
}

void DragCardComponent::OnBeginDrag() {
  isObj = IsDragAllowed();
  Card()->Get(liftedMark)->SetActive(isObj);
}

void DragCardComponent::OnDrag(Vec2 pointer) {
  // Update tests for the same height with >=, so a pointer exactly on the border belongs to the
  // board.
  if (isObj && IsDragAllowed() && pointer.y < handZoneHeight) Page().Hand().CheckSlotsPlaces(Card(), pointer);
}

void DragCardComponent::Update() {
  if (!isObj) return;
  DragGuide& guide = MM::GameManager().Guide();
  const Vec2 pointer = Input::Current().Pointer();
  if (pointer.y >= handZoneHeight && IsBoardDropAllowed()) {
    guide.TintPlatesUnderPointer(true);
    guide.ShowArrow(Vec2{Owner().Position()}, pointer);
  } else {
    // Also reached when dropping stops being allowed during the drag, so the plates and the arrow
    // do not linger.
    guide.HidePlates();
    guide.HideArrow();
  }
}

void DragCardComponent::OnEndDrag() {
  // Read before EndDrag, which clears `isObj`.
  const bool drops = isObj && IsBoardDropAllowed();
  EndDrag();
  if (!drops) return;
  const std::optional<engine::RayHit> hit = DropTarget([](Cell cell) { return !IsBoardFull() && IsFreeOwnCell(cell); });
  // A release that hits nothing counts as a failed drop for the tutorial.
  TellTutorialOfDrop(hit && Drop(*hit));
}

// Does nothing without a drag under way, so OnEndDrag and OnDisable may both call it for the same
// one.
void DragCardComponent::EndDrag() {
  if (!isObj) return;
  isObj = false;
  Card()->Get(liftedMark)->SetActive(false);
  DragGuide& guide = MM::GameManager().Guide();
  guide.HidePlates();
  guide.HideArrow();
}

// A plate is tried first, then a hero's model. Swaps are refused in the tutorial, and outside it
// they are not held to the board limit.
bool DragCardComponent::Drop(const engine::RayHit& hit) const {
  if (const std::optional<Cell> cell = CellOfPlate(*hit.object)) return DropOnCell(*cell);
  if (MM::GameManager().IsTutorial()) return false;
  const UnitPtr boardHero = UnitWithModel(OwnRecord().playerBoardCharacters, hit.object);
  if (boardHero) MM::GameManager().SwapCardWithBoardHero(Page().Hand().SlotOf(Card()), boardHero);
  return boardHero != nullptr;
}

bool DragCardComponent::DropOnCell(Cell cell) const {
  // A full board is explained to the player, while a cell that is taken or not the player's own
  // just refuses the card.
  if (IsBoardFull()) {
    Page().ShowBoardMessage();
    return false;
  }
  return IsFreeOwnCell(cell) && Page().SetCardToField(Card(), cell);
}

}  // namespace game
