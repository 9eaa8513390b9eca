// The match service as the rest of the game sees it. It lives for the whole run; boards, battles and the pool only
// from InitGame to EndBattle. The rules that need no match are in economy.h, combine.h and level_data.h.
// A `seat` is 0 to 7 online and `soloSeat` in the single-player match.
#pragma once

#include "game/config/enumerators.h"
#include "game/core/i_service.h"
#include "game/match/match_record.h"

namespace game {

class BattleController;
class DragGuide;
class Gamefield;
class GameTimer;
class HeroesPool;
class Slot;

/// As a phase's time: leave its timer's length as it is.
inline constexpr float keepPhaseTime = -100;

class IGameManager : public IService {
 public:
  Event<> OnStartBattleEvent;
  /// The camera has moved to this seat's board.
  Event<int> PlayerIndexChanged;
  Event<GamePhase> OnChangeGamePhase;
  /// A unit was tapped, picked up or changed; null closes the hero panel.
  Event<UnitPtr> OnHitCharacterInfo;

  virtual bool IsTutorial() const = 0;
  virtual void SetIsTutorial(bool value) = 0;
  virtual bool IsGameStarted() const = 0;
  virtual void SetIsGameStarted(bool value) = 0;
  virtual bool IsSandboxMode() const = 0;
  virtual void SetIsSandboxMode(bool value) = 0;
  /// The next set-up resumes the game that the player service has loaded.
  virtual bool IsLoadGame() const = 0;
  virtual void SetIsLoadGame(bool value) = 0;
  /// The board limit is waived, for the length of a swap between hand and board.
  virtual bool IsFieldCountIgnoring() const = 0;

  // Set-up and teardown.

  /// Binds the match to the game scene, and starts or resumes the single-player game.
  virtual void InitGame() = 0;
  /// Starts play, or the next round, with the shop phase.
  virtual void InitGameSession(float phaseTime = keepPhaseTime) = 0;
  /// Ends the whole match. Harmless to repeat.
  virtual void EndBattle() = 0;
  virtual HeroesPool& GetPool() = 0;
  virtual Gamefield& GetMyField() = 0;
  virtual Gamefield& GetPlayerField(int seat) = 0;
  /// Online: watches a seat's board.
  virtual void ChangeCameraPosition(int seat) = 0;

  // Phases and rounds.

  virtual GamePhase GetCurrentPhase() const = 0;
  /// Whole seconds left in the phase; -1 when it has no limit.
  virtual int GetPhaseTime() const = 0;
  virtual GameTimer& ShopTimer() = 0;
  virtual GameTimer& BattleTimer() = 0;
  virtual GameTimer& WaitBattleTimer() = 0;
  virtual GameTimer& WaitShopTimer() = 0;
  virtual void UpdatePhase(GamePhase phase, float phaseTime = keepPhaseTime) = 0;
  virtual void StartBattle() = 0;
  /// Online: lets go of the battles, finished or not, and of a held hero, before the room replaces every unit.
  virtual void DropBattles() = 0;
  /// Null when the seat has had no battle in this match, such as after a rejoin. Not for keeping.
  virtual BattleController* GetBattleController(int seat) = 0;
  /// NONE without a battle.
  virtual RoundResult GetResult(int seat) = 0;
  virtual void StartNextRound() = 0;
  /// Single player: does not wait out the pause after a battle that is decided. That may end the match.
  virtual void FinishDecidedRound() = 0;
  /// Online: reports the own seat ready; when the master's time is up, the bots too.
  virtual void ReadyToFightOnline(bool isByTiming) = 0;
  /// Tutorial: cuts the pause after a battle short.
  virtual void SpeedupIsWaitShop() = 0;
  /// Pays for a creep that fell on a seat's board. Every client pays only its own seat.
  virtual void GetBountyIncome(int creepId, int seat) = 0;

  // Units on the boards.

  /// Builds a hero on a cell of the seat's own half; on a random free one for `noCell`.
  virtual void AddCharacterToField(UnitPtr hero, Cell cell, bool addToBoardList, int seat) = 0;
  /// `pointer` (0, 0) stands for the first free place, `swapIndex` -1 for the free place nearest the pointer.
  virtual void ReturnOnBoardObjectToHand(UnitPtr hero, Vec2 pointer, int swapIndex) = 0;
  /// A hand card and a hero of the own board change places, whatever the board limit. Reports it online.
  virtual void SwapCardWithBoardHero(Slot& card, UnitPtr hero) = 0;
  /// Takes a hero that has been paid for off the own board or out of the hand.
  virtual void SellCharacter(UnitPtr hero) = 0;
  /// Single player: fills the board up to its limit with random heroes of the hand.
  virtual void CheckBoardIsFull() = 0;
  virtual UnitPtr SummonCharacterToBattle(int seat, int summonId, bool isEnemy, Cell cell) = 0;
  /// Online: builds an opponent's heroes, mirrored, or a creep wave as the enemies on a seat's board.
  virtual void GenerateEnemyHand(const UnitList& enemies, int seat) = 0;
  virtual void ShowLvlUpEffect(Vec3 position) = 0;

  /// Tints the plates for a drag; with `checkEmpty` the taken ones are red.
  virtual void SetFieldColor(bool checkEmpty) = 0;
  virtual void HideField() = 0;
  /// The tints and the arrow, which the hand's drags use too. Harmless outside a match.
  virtual DragGuide& Guide() = 0;
};

}  // namespace game
