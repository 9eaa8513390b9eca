// Heroes, enemies and summons coming onto the boards and leaving them.
#include "engine/base/console.h"
#include "engine/ui/rect.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/game_manager.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/match/tutorial.h"
#include "game/match/units.h"
#include "game/screens/match/baff_bar.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/player_hand_panel.h"

namespace game {

void GameManager::AddCharacterToField(UnitPtr hero, Cell cell, bool addToBoardList, int seat) {
  if (!hero) return;
  UnitList& board = RecordOf(seat).playerBoardCharacters;
  // Any cell but noCell is taken as given. The search sees the list before the hero could join it,
  // and when it finds no place the call ends without a change.
  const std::optional<Cell> place = cell == noCell ? GetFreePosition(board) : cell;
  if (!place) return;
  if (addToBoardList && cell != noCell) board.push_back(hero);

  // The model comes first, so that placing and resetting have something to act on.
  hero->CreateModel();
  PlaceUnit(GetPlayerField(seat), *hero, *place);
  hero->ResetData();
  if (auto* page = GetUIClass<GamePage>()) {
    page->BaffsBar().UpdateBaffBar(hero, true, seat);
    page->ChangeFieldHeroesCount();
  }
  // In the tutorial the first hero put down starts the battle, so this waits until the hero stands
  // on its cell.
  if (TutorialPhase() == tutorial::firstPlacement) {
    engine::console::Log("Tutor startBattle");
    StartBattle();
  }
}

void GameManager::ReturnOnBoardObjectToHand(UnitPtr hero, Vec2 pointer, int swapIndex) {
  auto* page = GetUIClass<GamePage>();
  if (!page || !ModelOf(*hero)) return;
  // Holding `hero` by value keeps the unit alive between leaving the board and reaching the hand.
  RemoveFromOwnBoard(hero);
  page->SetCardToHand(hero, pointer, swapIndex);
}

void GameManager::SwapCardWithBoardHero(Slot& card, UnitPtr hero) {
  auto* page = GetUIClass<GamePage>();
  if (!page) return;
  // Noted before the card leaves the hand, because the board hero is to get this place.
  const int place = page->GetIdByData(card.GetData());
  // For a moment both heroes are on the board: with a limit of 5 and a full board, the card makes
  // 6 until the other hero goes to the hand. Placing first also means that a refused card leaves
  // the board hero where it was.
  _isFieldCountIgnoring = true;
  const bool placed = page->SetCardToField(card.GetSlot(), hero->coordPos);
  _isFieldCountIgnoring = false;
  if (!placed) return;
  ReturnOnBoardObjectToHand(hero, card.GetSlot()->Get<ui::Rect>()->Center(), place);
  ReportOwnAction(RoomProperties::PLAYER_UPDATE_CHARS);
}

void GameManager::SellCharacter(UnitPtr hero) {
  // Having a model is what tells a hero on the board from one in the hand.
  if (ModelOf(*hero)) {
    RemoveFromOwnBoard(hero);
  } else if (auto* page = GetUIClass<GamePage>()) {
    page->SellFromHand(hero);
  }
}

void GameManager::CheckBoardIsFull() {
  auto* page = GetUIClass<GamePage>();
  for (const UnitPtr& hero : FillBoardFromHand(OwnRecord())) {
    AddCharacterToField(hero, hero->chacheCoords, false, soloSeat);
    hero->isCharacterInFight = true;
    if (page) page->Hand().ClearSlotWithData(hero);
  }
  if (page) page->SetCardsCount();
}

void GameManager::SetCharactersToCachePosition() {
  UnitList& board = OwnRecord().playerBoardCharacters;
  // Walks a copy, because summons are erased from the board on the way. The copy also keeps an
  // erased unit alive until its controller is destroyed.
  for (const UnitPtr& unit : UnitList(board)) {
    if (unit->isSummoned) {
      std::erase(board, unit);
      if (unit->characterController) unit->Controller().Destroy();
    } else {
      PlaceUnit(GetMyField(), *unit, unit->chacheCoords);
      unit->ResetData();
      unit->Controller().characterBar.Clear();
      unit->Controller().characterBar.RepositionBar();
    }
  }
}

UnitPtr GameManager::SummonCharacterToBattle(int seat, int summonId, bool isEnemy, Cell cell) {
  UnitPtr summon = CharacterDataHolder::Get().summonCreatures.at(summonId)->Clone();
  summon->isEnemy = isEnemy;
  summon->isCharacterInFight = true;
  summon->CreateModel();
  PlaceUnit(GetPlayerField(seat), *summon, cell);
  MatchRecord& record = RecordOf(seat);
  (isEnemy ? record.enemiesBoardCharacters : record.playerBoardCharacters).push_back(summon);
  // Comes last, so that the fight receives a unit with its side, model and cell set. The seat must
  // have a battle. The list entry above serves the clean-up, which walks the record's lists.
  _battles.at(seat)->AddCharacter(summon);
  return summon;
}

void GameManager::GenerateEnemyHand(const UnitList& enemies, int seat) {
  for (const UnitPtr& enemy : enemies) {
    enemy->isEnemy = true;
    enemy->CreateModel();
    // An opponent's hero carries a cell as its owner sees it and is turned to the other side; a
    // creep's cell is used as stored.
    PlaceUnit(GetPlayerField(seat), *enemy, enemy->IsHero() ? Mirrored(enemy->coordPos) : enemy->coordPos);
    enemy->ResetData();
  }
}

}  // namespace game
