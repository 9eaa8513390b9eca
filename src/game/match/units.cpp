/*
 * Moves units between the match record's lists, the field's cells and the scene. SetToField and
 * FillBoardFromHand change only the record; BuildBoardHeroes later has the heroes built on the
 * chacheCoords left there. RemoveFromOwnBoard undoes all of it for one hero and then refreshes the
 * page, if one is open.
 */
#include "game/match/units.h"

#include <algorithm>

#include "engine/base/console.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/gamefield.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/screens/match/baff_bar.h"
#include "game/screens/match/game_page.h"

namespace game {

static_assert(boardSize == Gamefield::FIELD_SIZE);

ObjectRef ModelOf(const CharacterData& unit) {
  return unit.characterController ? unit.characterController->charObject : ObjectRef();
}

void PlaceUnit(Gamefield& field, CharacterData& unit, Cell cell) {
  // Both must be set: RemoveFromOwnBoard clears by coordPos, while GetFreePosition and
  // BuildBoardHeroes go by chacheCoords.
  unit.coordPos = unit.chacheCoords = cell;
  field.SetUnit(cell, unit, !unit.isEnemy);
  const Vec3 position = field.GetCellPosition(cell);
  unit.Controller().PlaceAt(position);
  // The boards are turned about: their far half lies towards the world's -z.
  ModelOf(unit)->LookAt(position + Vec3{0, 0, unit.isEnemy ? 1 : -1});
}

void BuildBoardHeroes(const MatchRecord& record, int seat) {
  for (const UnitPtr& hero : record.playerBoardCharacters) {
    MM::GameManager().AddCharacterToField(hero, hero->chacheCoords, false, seat);
  }
}

// The pointer is taken by value, so the hero outlives its erased list entry until Destroy and the
// synergy bar are done with it.
void RemoveFromOwnBoard(UnitPtr hero) {
  Gamefield& field = MM::GameManager().GetMyField();
  // After a swap another hero stands there already.
  if (field.GetCellCharacter(hero->coordPos).Pointer() == hero.get()) field.ClearCell(hero->coordPos);
  std::erase(OwnRecord().playerBoardCharacters, hero);
  hero->Controller().Destroy();
  if (auto* page = GetUIClass<GamePage>()) {
    page->BaffsBar().UpdateBaffBar(hero, false, OwnSeat());
    page->ChangeFieldHeroesCount();
  }
}

void DestroyUnits(UnitList& units) {
  for (const UnitPtr& unit : units) {
    if (unit->characterController) unit->Controller().Destroy();
  }
  units.clear();
}

std::optional<Cell> GetFreePosition(const UnitList& board) {
  std::vector<Cell> free;
  for (int y = 0; y < halfBoardRows; ++y) {
    for (int x = 0; x < boardSize; ++x) {
      if (std::ranges::count(board, Cell{x, y}, &CharacterData::chacheCoords) == 0) free.emplace_back(x, y);
    }
  }
  if (free.empty()) {
    engine::console::Log("No free pos");
    return std::nullopt;
  }
  return Random::Pick(free);
}

void SetToField(MatchRecord& record, UnitPtr hero, Cell cell) {
  // Comes first, while `hero` is still valid: the last line moves the pointer away.
  record.RemoveCharacterFromHand(record.HandIndexOf(*hero));
  hero->coordPos = hero->chacheCoords = cell;
  record.playerBoardCharacters.push_back(std::move(hero));
}

UnitList FillBoardFromHand(MatchRecord& record) {
  UnitList placed;
  UnitList waiting = record.HandHeroes();
  // With a limit of 5, three heroes on the board and four in hand, two are placed and two stay in
  // hand.
  while (!waiting.empty() && std::ssize(record.playerBoardCharacters) < record.BoardLimit()) {
    const UnitPtr hero = Random::Pick(waiting);
    std::erase(waiting, hero);
    // The hero joins the board list at once, so the next search skips its cell. value() throws if
    // the limit ever exceeds the free cells.
    SetToField(record, hero, GetFreePosition(record.playerBoardCharacters).value());
    placed.push_back(hero);
  }
  return placed;
}

}  // namespace game
