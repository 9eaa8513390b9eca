// Binding a match to the game scene, what it shows there besides its units, and letting go of it all.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/gamefield.h"
#include "game/config/config.h"
#include "game/core/i_data_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/match/tutorial.h"
#include "game/match/units.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"

namespace game {
namespace {

constexpr float weatherHeight = 5;
constexpr float victoryEffectHeight = 2;
constexpr float lvlUpEffectSeconds = 3;

ObjectRef SceneObject(std::string_view path) { return World::Current().Root().Get(path); }

/// `prefix` and the cosmetic's look name the template's file.
ObjectRef NewCosmetic(const std::string& prefix, ShopItems kind, int id, const ObjectRef& parent = {}) {
  return World::Current().Template(prefix + CosmeticLook(kind, id))->Clone(parent);
}

int SceneryOf(int seat) {
  if (seat == soloSeat) return MM::PlayerManager().Player().PlayerFieldId();
  return MM::OnlineManager().PlayersData().at(seat)->customFieldID;
}

// The height replaces the plate's own y and is not added to it: a plate at (2, 1, 4) and a height
// of 5 give (2, 5, 4).
Vec3 Above(const Gamefield& field, Cell cell, float height) {
  const Vec3 plate = field.GetCellPosition(cell);
  return {plate.x, height, plate.z};
}

void RepositionBars(const MatchRecord& record) {
  for (const UnitList* units : {&record.playerBoardCharacters, &record.enemiesBoardCharacters}) {
    for (const UnitPtr& unit : *units) {
      if (unit->characterController) unit->Controller().characterBar.RepositionBar();
    }
  }
}

}  // namespace

// Resets what the last match left, then binds the scene. BindBoards has to come before
// SetBasePlayerData, which builds heroes on the board, and before SetWeather, which takes its
// position from it.
void GameManager::InitGame() {
  _gamePhase = GamePhase::NONE;
  _isBattleStarted = false;
  _startTime = Time::UnscaledNow();
  _battles.clear();
  _drag = {};
  _pool = HeroesPool::Filled(CharacterDataHolder::Get().heroesData);
  _shopTimer = GameTimer(Config::shoppingTimeArr.front());
  _battleTimer = GameTimer(Config::battleTime);
  _waitBattleTimer = GameTimer(Config::waitBattleTime);
  _waitShopTimer = GameTimer(_isTutorial ? Config::waitShopTimeTutorial : Config::waitShopTime);
  BindBoards();
  OwnRecord().enemiesBoardCharacters.clear();
  if (!IsOnlineMatch()) {
    SetDefaultCamera();
    SetBasePlayerData();
  }
  if (_isTutorial) {
    MM::UIManager().ShowPopup(UIElementEnum::PAGE_TUTORIAL);
    AdvanceTutorialTo(0);
  }
  SetWeather();
}

void GameManager::BindBoards() {
  _fields.clear();
  for (const int seat : Seats()) {
    // A negative seat is raised to board 0. Seat 3 takes ChessBoard_3 and hangs its scenery from
    // the child at index 3.
    const int board = std::max(seat, 0);
    _fields[seat] = std::make_shared<Gamefield>(SceneObject("World/ChessBoard_" + std::to_string(board)));
    NewCosmetic("boards/", ShopItems::FIELDS, SceneryOf(seat), SceneObject("Environment")->Child(board));
  }
  _guide = DragGuide(*GetMyField().Grid(), *SceneObject("LineRenderer"));
  _worldEffectHolder = SceneObject("GlobalCastHolder");
}

void GameManager::SetBasePlayerData() {
  Player& player = MM::PlayerManager().Player();
  // Reading the load flag also uses it up, in the tutorial too. It resumes one set-up, and the
  // following one starts fresh unless the flag is set again.
  const bool resumes = std::exchange(_isLoadGame, false) && !_isTutorial;
  if (!resumes) {
    // Has to come before the record is replaced, because the old record holds the list of units to
    // destroy.
    DestroyUnits(player.solo.playerBoardCharacters);
    player.solo = MatchRecord();
    player.solo.playerHealth = maxPlayerHealth;
    player.solo.gold = startingGold;
  }
  // The tutorial also gets a fresh record, but leaves the save flag and the stored offer
  // untouched.
  if (!resumes && !_isTutorial) {
    // The new game takes the place of the saved one, and of its offer.
    player.isLocalSave = false;
    MM::DataManager().ResetCharacterToBuy();
    MM::PlayerManager().SavePlayerData();
  }
  if (auto* page = GetUIClass<GamePage>()) {
    page->UpdatePlayerHand(player.solo.currentLvl);
    page->LoadAllCardsToSlots();
  }
  BuildBoardHeroes(player.solo, soloSeat);
}

void GameManager::EndBattle() {
  _gamePhase = GamePhase::NONE;
  _isGameStarted = false;
  _isBattleStarted = false;
  Slot::All().tutorShopIndex = 0;
  // A held hero goes back before the battles, lists and boards are let go.
  _drag.PutBack();
  _battles.clear();
  // The models stay where they are, until the scene goes.
  for (const int seat : Seats()) {
    MatchRecord& record = RecordOf(seat);
    // Only the unit lists and the hand are emptied. The round and win counters stay, because
    // EndMatch reads them afterwards.
    record.enemiesBoardCharacters.clear();
    record.playerBoardCharacters.clear();
    record.ClearPlayersHand();
  }
  // Has to come before the holder is let go, as the effects are found through it. On a repeated
  // call the holder is already empty and this does nothing.
  ClearFieldEffects();
  _worldEffectHolder = {};
  _fields.clear();
  _guide = {};
  _pool = {};
}

Gamefield& GameManager::GetMyField() { return GetPlayerField(OwnSeat()); }

// Needs a bound seat. Between EndBattle and the next BindBoards there is none, and at() throws.
Gamefield& GameManager::GetPlayerField(int seat) { return *_fields.at(seat); }

void GameManager::SetDefaultCamera() { Camera::Main()->Owner().SetLocalPosition(Config::defaultCameraPosition); }

void GameManager::ChangeCameraPosition(int seat) {
  IOnlineManager& online = MM::OnlineManager();
  // Read before the new seat is stored, so that the bars on the board just left can be moved as
  // well. A negative index counts as 0.
  const int previous = std::max(online.SelectedPlayerIndex(), 0);
  auto* page = GetUIClass<GamePage>();
  if (page) page->ClearCharacterDataPanel();
  online.SetSelectedPlayerIndex(seat);
  // A seat without a board leaves the camera where it is, but is still selected and announced. The
  // parent is set first, because SetDefaultCamera sets a position relative to it.
  if (_fields.contains(seat)) {
    Camera::Main()->Owner().SetParent(GetPlayerField(seat).Grid());
    SetDefaultCamera();
  }
  RepositionBars(RecordOf(previous));
  RepositionBars(RecordOf(seat));
  if (page) page->SelectOnlinePanel(seat);
  PlayerIndexChanged(seat);
  HideField();
}

void GameManager::SetWeather() {
  const int id = MM::PlayerManager().Player().WeatherEffectId();
  // Id 0 means no weather. The empty reference then makes ChangeWeatherPosition do nothing.
  _weather = id == 0 ? ObjectRef() : NewCosmetic("effects/weather_", ShopItems::WEATHER, id);
  ChangeWeatherPosition();
}

void GameManager::ChangeWeatherPosition() {
  if (_weather) _weather->SetPosition(Above(GetMyField(), Cell{halfBoardRows}, weatherHeight));
}

void GameManager::SetWinEffectToField() {
  const Cell quarters[]{{0, 0}, {1, 0}, {1, 0}, {1, 1}};
  const int id = MM::PlayerManager().Player().VictoryEffectId();
  for (const Cell quarter : quarters) {
    const Cell within{Random::Range(0, halfBoardRows), Random::Range(0, halfBoardRows)};
    // Made a child of the holder so that ClearFieldEffects removes it.
    const ObjectRef effect = NewCosmetic("effects/victory_", ShopItems::VICTORY_EFFECT, id, _worldEffectHolder);
    effect->SetPosition(Above(GetMyField(), quarter * halfBoardRows + within, victoryEffectHeight));
  }
}

void GameManager::ShowLvlUpEffect(Vec3 position) {
  const ObjectRef effect = CharacterDataHolder::LvlUpEffect()->Clone();
  // Placed before it is switched on. It is no child of the effect holder, so it is removed by its
  // own delay of 3 seconds and not by ClearFieldEffects.
  effect->SetPosition(position);
  effect->SetActive(true);
  effect->Destroy(lvlUpEffectSeconds);
}

void GameManager::ClearFieldEffects() {
  if (_worldEffectHolder) _worldEffectHolder->DestroyChildren();
}

}  // namespace game
