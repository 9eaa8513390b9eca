// The local player: the single-player match's record, the cosmetics and the VIP flag. The player service keeps it
// for the whole run. Online, the match values are those of the watched seat, so the screens follow the camera.
#pragma once

#include <string>
#include <vector>

#include "game/core/engine_types.h"
#include "game/match/cosmetics.h"
#include "game/match/match_record.h"

namespace game {

class BattleController;

class Player {
 public:
  /// The record that the match values below come from: the watched seat's, or `solo` while no seat is watched.
  MatchRecord& Record();

  const std::string& PlayerName() { return Record().playerName; }
  int PlayerLevel() { return Record().playerLvl; }
  /// The round, from 0.
  int CurrentLevel() { return Record().currentLvl; }
  int PlayerHealth() { return Record().playerHealth; }
  int Gold() { return Record().gold; }
  int Exp() { return Record().exp; }
  int WinStreak() { return Record().winStreak; }
  int LoseStreak() { return Record().loseStreak; }
  int WinCount() { return Record().winCount; }
  int LoseCount() { return Record().loseCount; }
  int MaxWinStreak() { return Record().maxWinStreak; }
  UnitList& PlayerHandCharacters() { return Record().playerHandCharacters; }
  UnitList& PlayerBoardCharacters() { return Record().playerBoardCharacters; }
  UnitList& EnemiesBoardCharacters() { return Record().enemiesBoardCharacters; }

  /// Caps it, and shows a gain. Spenders check first that there is enough.
  void SetGold(int gold);
  void AddCharacterToHand(UnitPtr hero, int index = -1) { Record().AddCharacterToHand(std::move(hero), index); }
  void RemoveCharacterFromHand(int index) { Record().RemoveCharacterFromHand(index); }
  /// Leaves the seats of an online match alone.
  void ClearPlayersHand() { solo.ClearPlayersHand(); }
  /// Adds experience and shows it.
  void AddExpPoint(int points);
  /// Settles the single-player round that `battle` has judged.
  void CalcLevelResult(const BattleController& battle);

  /// The local id of the cosmetic in use.
  int Selected(ShopItems kind) const { return _selected[kind]; }
  /// Tells the account too, and raises ShopDataChanged. An unknown id is 0.
  void Select(ShopItems kind, int id);
  int PlayerIconId() const { return Selected(ShopItems::ICONS); }
  int PlayerFieldId() const { return Selected(ShopItems::FIELDS); }
  int WeatherEffectId() const { return Selected(ShopItems::WEATHER); }
  int VictoryEffectId() const { return Selected(ShopItems::VICTORY_EFFECT); }
  int PlayerDamageEffectId() const { return Selected(ShopItems::DAMAGE_EFFECT); }

  MatchRecord solo;
  /// A hero bought into a full hand, until the combine that it completes has used it.
  UnitPtr tempCombineData;
  /// A single-player game is saved and may be continued.
  bool isLocalSave = false;
  /// Lasts until the game closes.
  bool hasVipStatus = false;
  /// The local ids of the owned cosmetics.
  PerCosmeticKind<std::vector<int>> bought;
  Event<ShopItems> ShopDataChanged;

 private:
  PerCosmeticKind<int> _selected;
};

}  // namespace game
