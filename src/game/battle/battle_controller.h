// One fight on one board: decides what each idle unit does next, lets the synergies act, and judges the result.
// The match owns it, from the start of one battle phase to the next. It shares the units that it was given.
#pragma once

#include <vector>

#include "game/battle/battle_host.h"
#include "game/battle/gamefield.h"
#include "game/battle/unit_types.h"
#include "game/config/enumerators.h"

namespace game {

class Synergy;

class BattleController final : public Trackable {
 public:
  /// The units have their models and stand on the board. `playerIndex` is the seat, or -1 alone.
  BattleController(int playerIndex, UnitList player, UnitList enemy, Gamefield& gamefield,
                   BattleHost& host = MatchHost());
  BattleController(const BattleController&) = delete;

  /// One frame; nothing once the fight is over.
  void UpdateFight();
  /// At the time limit the match clears `isFight` first, which makes an open fight a draw.
  void CheckBattleResult(bool isShowResult);
  /// For the seat's own side; NONE until judged.
  RoundResult Result() const { return _result; }

  /// In the order in which they are stepped. A fallen unit stays until it has sunk from view.
  const UnitList& GetAllCharacters() const { return _allCharactrers; }
  // Everyone who has fought for a side, summons and fallen included.
  const UnitList& GetPlayer() const { return _player; }
  const UnitList& GetEnemies() const { return _enemy; }
  Gamefield& Board() const { return *_gamefield; }
  BattleHost& Host() const { return _host; }

  /// A summon joins its side, and its controller this battle.
  void AddCharacter(const UnitPtr& character);
  /// Takes a unit out of the fight without its falling.
  void RemoveCharacter(const CharacterData& character);
  void ApplyRacesClassesEffectsToSummonedCreature(CharacterData& summonedCharacter);
  void UpdateFieldCell(Cell pos, CellState status) { _gamefield->SetCellStatus(pos, status); }

  bool isFight = false;
  const int playerIndex;

 private:
  struct SideSynergy {
    Handle<Synergy> synergy;
    bool isEnemy;
  };

  // battle_controller.cpp
  void RemoveDeadCharacters();
  void StepUnit(CharacterData& unit);
  void Decide(CharacterData& unit);
  bool IsCanUseSkill(CharacterData& unit);
  void AttackLogic(CharacterData& unit);
  void MoveLogic(CharacterData& unit);
  RoundResult Judge() const;

  // battle_controller_synergies.cpp
  void SetSynergyEffects();
  void UpdateSynergies();

  // battle_controller_jump.cpp
  /// False while the unit waits for its jump.
  bool CheckRogueMovementEffect(CharacterData& unit);
  void RogueAction(CharacterData& unit, const UnitList& enemies, Cell landingCell);

  UnitList _player;
  UnitList _enemy;
  UnitList _allCharactrers;
  UnitList _deadCharactrers;
  Handle<Gamefield> _gamefield;
  BattleHost& _host;
  std::vector<SideSynergy> _synergies;  ///< The active ones: own races, enemy races, own classes, enemy classes.
  RoundResult _result = RoundResult::NONE;
};

}  // namespace game
