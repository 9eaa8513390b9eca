#include "game/match/board_drag.h"

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/gamefield.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/drag_guide.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/match/units.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/shop_popup.h"

namespace game {
namespace {

void StandOn(CharacterData& hero, Cell cell) { PlaceUnit(MM::GameManager().GetMyField(), hero, cell); }

/// Exchanges the hero with whatever is on the cell, if anything.
void MoveTo(CharacterData& hero, Cell cell) {
  Gamefield& field = MM::GameManager().GetMyField();
  const UnitRef other = field.GetCellCharacter(cell);
  field.ClearCell(hero.coordPos);
  if (other) StandOn(*other, hero.coordPos);
  StandOn(hero, cell);
  ReportOwnAction(RoomProperties::PLAYER_UPDATE_CHARS);
}

bool CheckPlayerHandCount(const GamePage& page) { return page.GetCountOfFreeSlots() > 0; }

/// Onto a card it is a swap; otherwise the hero takes the free place nearest to `pointer`.
void DropOnHand(const UnitPtr& hero, Vec2 pointer) {
  auto* page = GetUIClass<GamePage>();
  if (!page || !CheckPlayerHandCount(*page)) return;
  Slot* card = page->CheckIsBusySlotByMosePosition(pointer);
  if (card && card->GetData()) {
    MM::GameManager().SwapCardWithBoardHero(*card, hero);
  } else {
    MM::GameManager().ReturnOnBoardObjectToHand(hero, pointer, -1);
    ReportOwnAction(RoomProperties::PLAYER_UPDATE_CHARS);
  }
}

/// The hero stands on its cell again, and stays there unless the drop leads somewhere.
void Drop(const UnitPtr& hero, const ObjectRef& target) {
  if (const std::optional<Cell> cell = CellOfPlate(*target)) {
    if (!IsOwnHalf(*cell)) {
      DropOnHand(hero, Vec2{0});
    } else if (IsFreeOwnCell(*cell)) {
      MoveTo(*hero, *cell);
    }
  } else if (target->Tag() != "Character") {
    DropOnHand(hero, Input::Current().Pointer());
  } else if (const UnitPtr other = UnitWithModel(OwnRecord().playerBoardCharacters, target)) {
    MoveTo(*hero, other->coordPos);
  }
}

UnitPtr UnitUnderPointer() {
  const auto hit = CastPointer(false);
  if (!hit) return nullptr;
  const MatchRecord& record = WatchedRecord();
  const UnitPtr hero = UnitWithModel(record.playerBoardCharacters, hit->object);
  return hero ? hero : UnitWithModel(record.enemiesBoardCharacters, hit->object);
}

}  // namespace

void BoardDrag::Update(bool movesAllowed) {
  const Input& input = Input::Current();
  if (input.WasPointerPressed()) _pressTakenByUi = ui::EventSystem::Current().TookLastPress();
  if (input.WasPointerReleased() && !_pressTakenByUi && !_held) CheckCharacterInfo();

  if (!movesAllowed || !IsWatchingOwnBoard() || (_held && !ModelOf(*_held))) {
    PutBack();
  } else if (input.WasPointerPressed() && !_pressTakenByUi) {
    GetCharacter();
  } else if (_held && input.IsPointerDown()) {
    FollowPointer();
  } else if (_held) {
    ReleaseCharacter();
  }
}

void BoardDrag::PutBack() {
  const UnitPtr hero = std::exchange(_held, nullptr);
  if (!hero) return;
  MM::GameManager().Guide().HidePlates();
  MM::GameManager().Guide().HideArrow();
  if (const ObjectRef model = ModelOf(*hero)) {
    model->Get<Collider>()->SetEnabled(true);
    StandOn(*hero, hero->coordPos);
  }
}

void BoardDrag::CheckCharacterInfo() const {
  if (const UnitPtr unit = UnitUnderPointer()) MM::GameManager().OnHitCharacterInfo(unit);
}

void BoardDrag::GetCharacter() {
  const auto* shop = GetUIClass<ShopPopup>();
  if (MM::GameManager().IsTutorial() || (shop && shop->CheckIsActive())) return;
  const UnitPtr hero = UnitUnderPointer();
  if (!hero || hero->isEnemy) return;
  _held = hero;
  _pickedUpAt = Input::Current().Pointer();
  _hasMoved = false;
  ModelOf(*hero)->Get<Collider>()->SetEnabled(false);
  MM::GameManager().Guide().TintPlates(false);
  MM::GameManager().OnHitCharacterInfo(hero);
}

void BoardDrag::FollowPointer() {
  const Vec2 pointer = Input::Current().Pointer();
  _hasMoved = _hasMoved || glm::distance(pointer, _pickedUpAt) > ui::EventSystem::dragThreshold;
  if (!_hasMoved) return;
  MM::GameManager().Guide().TintPlatesUnderPointer(false);
  MM::GameManager().Guide().ShowArrow(_pickedUpAt, pointer);
  if (const auto hit = CastPointer(true)) _held->Controller().PlaceAt({hit->point.x, 0, hit->point.z});
}

void BoardDrag::ReleaseCharacter() {
  FollowPointer();
  const UnitPtr hero = _held;
  const auto hit = DropTarget([&hero](Cell cell) { return cell == hero->coordPos || IsFreeOwnCell(cell); });
  PutBack();
  // A tap on a hero's head would otherwise move it to the plate behind.
  if (hit && _hasMoved) Drop(hero, hit->object);
}

}  // namespace game
