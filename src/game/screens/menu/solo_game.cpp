/*
 * Starts a solo match, either fresh or from the save. Both ways end in EnterSoloGame, which uses
 * up the save mark before it changes the state.
 */
#include "game/screens/menu/solo_game.h"

#include "game/core/i_data_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"

namespace game {
namespace {

void EnterSoloGame(bool isLoadGame) {
  MM::PlayerManager().Player().isLocalSave = false;
  MM::GameManager().SetIsLoadGame(isLoadGame);
  // Cleared on the player and in storage, and saved before the match begins, so the same save is
  // not continued twice.
  MM::DataManager().Set(StorageDataField::LOCAL_SAVE, false);
  MM::DataManager().SavePlayerData();
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_GAME);
}

}  // namespace

void StartNewSoloGame() {
  Player& player = MM::PlayerManager().Player();
  player.solo.enemiesBoardCharacters.clear();
  player.ClearPlayersHand();
  IDataManager& data = MM::DataManager();
  data.ResetCharacterToBuy();
  data.Set(StorageDataField::PLAYER_BOARD_CHARACTER, "");
  data.Set(StorageDataField::PLAYER_HAND_CHARACTER, "");
  EnterSoloGame(/*isLoadGame=*/false);
}

void ContinueSoloGame() {
  MM::PlayerManager().LoadPlayerData();
  // The mark is valid only after loading. Without a save, a new game starts instead.
  if (!MM::PlayerManager().Player().isLocalSave) return StartNewSoloGame();
  EnterSoloGame(/*isLoadGame=*/true);
}

}  // namespace game
