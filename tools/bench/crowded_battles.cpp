#include "crowded_battles.h"

#include "app/driver.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/gamefield.h"
#include "game/core/mm.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/match/units.h"

namespace bench {
namespace {

using namespace game;

constexpr int heroesPerSide = 10;
constexpr int heroesPerRow = 5;
constexpr int secondStar = 1;

/// Two rows of the heroes that follow `next` in the roster.
UnitList TakeTeam(std::size_t& next) {
  const UnitList& roster = CharacterDataHolder::Get().heroesData;
  UnitList team;
  for (int place = 0; place < heroesPerSide; ++place) {
    CharacterData& hero = *team.emplace_back(roster[next++ % roster.size()]->Clone());
    hero.level = secondStar;
    hero.coordPos = {1 + place % heroesPerRow, 1 + place / heroesPerRow};
  }
  return team;
}

void ReplaceTeams(std::size_t& next) {
  IGameManager& match = MM::GameManager();
  MatchRecord& record = OwnRecord();
  record.playerHealth = maxPlayerHealth;
  record.playerLvl = maxPlayerLevel;
  while (!record.playerBoardCharacters.empty()) RemoveFromOwnBoard(record.playerBoardCharacters.back());
  DestroyUnits(record.enemiesBoardCharacters);
  match.GetMyField().ClearBattlefield();
  for (const UnitPtr& hero : TakeTeam(next)) match.AddCharacterToField(hero, hero->coordPos, true, soloSeat);
  record.enemiesBoardCharacters = TakeTeam(next);
  match.GenerateEnemyHand(record.enemiesBoardCharacters, soloSeat);
}

void AwaitPhase(app::Driver& driver, GamePhase phase) {
  if (driver.RunUntil([&] { return MM::GameManager().GetCurrentPhase() == phase; })) return;
  throw std::runtime_error("the match did not come to " + std::string(NameOf(phase)));
}

}  // namespace

void StartCrowdedBattle(app::Driver& driver, std::size_t& next) {
  AwaitPhase(driver, GamePhase::SHOP);
  driver.Step(0.5f);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_SHOP);
  MM::GameManager().UpdatePhase(GamePhase::WAIT_BATTLE);
  ReplaceTeams(next);
  AwaitPhase(driver, GamePhase::BATTLE);
}

void PlayCrowdedBattles(app::Driver& driver, const std::function<void()>& whileFighting) {
  IGameManager& match = MM::GameManager();
  for (std::size_t next = 0; next < CharacterDataHolder::Get().heroesData.size();) {
    StartCrowdedBattle(driver, next);
    for (; match.GetCurrentPhase() == GamePhase::BATTLE; driver.RunFrames(1)) whileFighting();
  }
  AwaitPhase(driver, GamePhase::SHOP);
}

}  // namespace bench
