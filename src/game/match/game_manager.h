// The match service. Its work is split over game_manager_setup.cpp (set-up, camera, teardown),
// game_manager_phases.cpp (the frame and the phases), game_manager_rounds.cpp (battles and round ends) and
// game_manager_units.cpp (heroes and enemies on the boards).
#pragma once

#include <map>
#include <memory>

#include "game/core/game_timer.h"
#include "game/match/board_drag.h"
#include "game/match/drag_guide.h"
#include "game/match/heroes_pool.h"
#include "game/match/i_game_manager.h"

namespace game {

// Named only in references here, so the declaration is enough and the page's header stays out of
// this one.
class GamePage;

// Keeps the state of one match: its phase, the four phase timers, and the fields and battles by
// seat. Update drives it each frame, and UpdatePhase moves it from one phase to the next.
class GameManager final : public IGameManager {
 public:
  // Does nothing until the game is started and the game page exists.
  void Update() override;

  bool IsTutorial() const override { return _isTutorial; }
  void SetIsTutorial(bool value) override { _isTutorial = value; }
  bool IsGameStarted() const override { return _isGameStarted; }
  void SetIsGameStarted(bool value) override { _isGameStarted = value; }
  bool IsSandboxMode() const override { return _isSandboxMode; }
  void SetIsSandboxMode(bool value) override { _isSandboxMode = value; }
  bool IsLoadGame() const override { return _isLoadGame; }
  void SetIsLoadGame(bool value) override { _isLoadGame = value; }
  bool IsFieldCountIgnoring() const override { return _isFieldCountIgnoring; }

  void InitGame() override;
  void InitGameSession(float phaseTime) override;
  void EndBattle() override;
  HeroesPool& GetPool() override { return _pool; }
  Gamefield& GetMyField() override;
  Gamefield& GetPlayerField(int seat) override;
  void ChangeCameraPosition(int seat) override;

  GamePhase GetCurrentPhase() const override { return _gamePhase; }
  // Whole seconds left in the phase, or -1 when there is no time to show, as in an offline shop
  // phase.
  int GetPhaseTime() const override;
  GameTimer& ShopTimer() override { return _shopTimer; }
  GameTimer& BattleTimer() override { return _battleTimer; }
  GameTimer& WaitBattleTimer() override { return _waitBattleTimer; }
  GameTimer& WaitShopTimer() override { return _waitShopTimer; }
  // Puts back a held hero, hides the drag guide and stops all timers before the new phase starts
  // its own. Passing keepPhaseTime reuses the timer's last full length.
  void UpdatePhase(GamePhase phase, float phaseTime) override;
  void StartBattle() override;
  void DropBattles() override;
  BattleController* GetBattleController(int seat) override;
  RoundResult GetResult(int seat) override;
  void StartNextRound() override;
  void FinishDecidedRound() override;
  // `isByTiming` says that the shop time ran out. The master client then reports the AI players
  // ready as well.
  void ReadyToFightOnline(bool isByTiming) override;
  // Shortens the wait in the tutorial only.
  void SpeedupIsWaitShop() override;
  void GetBountyIncome(int creepId, int seat) override;

  void AddCharacterToField(UnitPtr hero, Cell cell, bool addToBoardList, int seat) override;
  void ReturnOnBoardObjectToHand(UnitPtr hero, Vec2 pointer, int swapIndex) override;
  void SwapCardWithBoardHero(Slot& card, UnitPtr hero) override;
  void SellCharacter(UnitPtr hero) override;
  void CheckBoardIsFull() override;
  UnitPtr SummonCharacterToBattle(int seat, int summonId, bool isEnemy, Cell cell) override;
  void GenerateEnemyHand(const UnitList& enemies, int seat) override;
  void ShowLvlUpEffect(Vec3 position) override;

  void SetFieldColor(bool checkEmpty) override { _guide.TintPlates(checkEmpty); }
  void HideField() override { _guide.HidePlates(); }
  DragGuide& Guide() override { return _guide; }

 private:
  // Set-up.
  void BindBoards();
  void SetBasePlayerData();
  void SetDefaultCamera();
  void SetWeather();
  void ChangeWeatherPosition();
  void SetCharactersToCachePosition();
  void SetWinEffectToField();
  void ClearFieldEffects();

  // Phases.
  void StepTimers();
  // Stops all four timers, so that one left over from the last phase cannot fire in the next.
  void ClearTimers();
  // The Enter methods run inside UpdatePhase, after the phase and the page are set. They take the
  // page by reference because its presence has been checked there.
  void EnterShop(GamePage& page, float phaseTime);
  void EnterBattle(GamePage& page, float phaseTime);
  void EnterWaitShop(float phaseTime);
  void EnterWaitBattle(GamePage& page, float phaseTime);

  // Battles and round ends.
  void StepBattles();
  // Called when the battle timer runs out, which does not happen in the tutorial, where that timer
  // is not stepped.
  void TimeOutBattles();
  bool IsAnyBattleFighting() const;
  // A plain function pointer, so the step can carry no captured state.
  void ForEachFightingBattle(void (*step)(BattleController&));
  // Called when the time between a battle and the next shop has run out.
  void EndWaitShop();
  void DelayerLevelResult();
  void DelayerOnlineLevelResult();
  void EndCelebration();
  void ReplayRound();
  void EndMatch(RoundResult result);

  bool _isTutorial = false;
  // Stepping the battles can clear this, so Update tests it again before it goes on with the
  // frame.
  bool _isGameStarted = false;
  bool _isSandboxMode = false;
  bool _isLoadGame = false;
  bool _isFieldCountIgnoring = false;
  // Set by UpdatePhase when the battle phase begins and cleared when any other does. While it is
  // set, Update steps the battles.
  bool _isBattleStarted = false;
  GamePhase _gamePhase = GamePhase::NONE;
  double _startTime = 0;
  // Each timer belongs to one phase. An offline shop phase starts none and lasts until something
  // else ends it.
  GameTimer _shopTimer;
  GameTimer _battleTimer;
  GameTimer _waitBattleTimer;
  GameTimer _waitShopTimer;

  // By seat. Shared, so that a step which ends the match can still finish with them.
  std::map<int, std::shared_ptr<Gamefield>> _fields;
  std::map<int, std::shared_ptr<BattleController>> _battles;
  HeroesPool _pool;
  DragGuide _guide;
  // Stepped each frame of a running match, and told whether heroes may be moved now.
  BoardDrag _drag;
  ObjectRef _worldEffectHolder;
  ObjectRef _weather;
};

}  // namespace game
