// The frame of a fight, and its judgement.
#include "game/battle/battle_controller.h"

#include <algorithm>

#include "game/battle/attack_kinds.h"
#include "game/battle/battle_tutorial.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/i_skill.h"
#include "game/core/list_extensions.h"

namespace game {
namespace {

/// How far below the board a fallen unit leaves the fight.
constexpr float sunkDepth = 5;
/// A unit that has walked this long looks for the nearest opponent again.
constexpr float chaseSeconds = 1.5f;

}  // namespace

// Joins both sides into one shuffled list, so the order of acting does not follow the sides. The
// host is kept by reference and has to outlive the battle. UpdateFight does nothing until
// `isFight` is set at the very end.
BattleController::BattleController(int playerIndex, UnitList player, UnitList enemy, Gamefield& gamefield,
                                   BattleHost& host)
    : playerIndex(playerIndex),
      _player(std::move(player)),
      _enemy(std::move(enemy)),
      _allCharactrers(_player),
      _gamefield(gamefield),
      _host(host) {
  _allCharactrers.insert(_allCharactrers.end(), _enemy.begin(), _enemy.end());
  Shuffle(_allCharactrers);
  // Comes before the synergies, so that they act on units that already have the tutorial's health.
  tutorial::OnBattleStart(*this);
  for (const UnitPtr& unit : _allCharactrers) {
    unit->Controller().SetBattleController(*this);
    if (unit->skill) unit->skill->SetCooldownToMax();
  }
  SetSynergyEffects();
  isFight = true;
}

void BattleController::AddCharacter(const UnitPtr& character) {
  _allCharactrers.push_back(character);
  (character->isEnemy ? _enemy : _player).push_back(character);
  character->Controller().SetBattleController(*this);
}

// The unit stays in its side's list, so its skill still hears of the battle's end.
void BattleController::RemoveCharacter(const CharacterData& character) {
  std::erase_if(_allCharactrers, [&](const UnitPtr& unit) { return unit.get() == &character; });
}

void BattleController::UpdateFight() {
  if (!isFight) return;
  tutorial::OnFrameStart(*this);
  RemoveDeadCharacters();
  for (const UnitPtr& unit : _allCharactrers) {
    if (unit->characterController) unit->characterController->characterBar.Update();
  }
  // By index, because summons join meanwhile.
  for (std::size_t i = 0; i < _allCharactrers.size(); ++i) StepUnit(*_allCharactrers[i]);
  CheckBattleResult(true);
  for (const UnitPtr& unit : _deadCharactrers) unit->Update();
  UpdateSynergies();
}

void BattleController::RemoveDeadCharacters() {
  const float sunkHeight = _gamefield->Grid()->Position().y - sunkDepth;
  // Backwards, so that erasing shifts only units that were already looked at.
  for (auto i = std::ssize(_allCharactrers) - 1; i >= 0; --i) {
    const UnitPtr& unit = _allCharactrers[i];
    if (unit->IsAlive()) continue;
    // One that has lost its model cannot sink, and would keep the fight open.
    if (unit->characterController && unit->Controller().Position().y > sunkHeight) continue;
    // Copied before the erase, because `unit` refers to the very slot that is erased.
    _deadCharactrers.push_back(unit);
    _allCharactrers.erase(_allCharactrers.begin() + i);
  }
}

void BattleController::StepUnit(CharacterData& unit) {
  if (!unit.characterController || !(unit.isCharacterInFight || unit.isEnemy)) return;
  if (unit.Controller().State() == CharacterState::Idle) return Decide(unit);
  unit.Update();
  // A unit that is dead after its update gets a second one in the same frame.
  if (!unit.IsAlive()) unit.Update();
}

// The first case that applies wins: a skill before a plain attack, an attack before a step. A
// target dropped in these branches is replaced at the next decision, not in this one.
void BattleController::Decide(CharacterData& unit) {
  CharacterrController& controller = unit.Controller();
  if (controller.rogueMovementController && !CheckRogueMovementEffect(unit)) return unit.Update();
  if (!unit.target) {
    unit.target = _gamefield->FindNearestEnemie(unit, 1, false);
    if (!unit.target) return unit.Update();
  }

  if (!unit.target->IsAlive()) {
    unit.target = {};
  } else if (IsCanUseSkill(unit)) {
    controller.StartSkill(*_gamefield, _allCharactrers);
  } else if (unit.RangeRule().CheckAttackPossibility(unit.coordPos, unit.target->coordPos)) {
    AttackLogic(unit);
  } else if (unit.speed <= 0) {
    // It cannot walk to a target out of reach, so it lets go and searches again from where it
    // stands.
    unit.target = {};
    unit.Update();
  } else if (Time::Reached(controller.movementTime, chaseSeconds)) {
    // Reset, so that the next chase gets its full time too.
    controller.movementTime = 0;
    unit.target = {};
  } else {
    MoveLogic(unit);
  }
}

bool BattleController::IsCanUseSkill(CharacterData& unit) {
  return unit.skill && unit.skill->CheckCooldown() && unit.skill->CheckRangeAndMana(*_gamefield, _allCharactrers);
}

void BattleController::AttackLogic(CharacterData& unit) {
  unit.Controller().StartAttack(_gamefield->GetCellPosition(unit.target->coordPos));
  tutorial::OnAttackStart(*this, unit);
}

// Walks one cell only, the first of the path. The next decision seeks a new path, since other
// units may have moved by then.
void BattleController::MoveLogic(CharacterData& unit) {
  const std::vector<Cell> path = _gamefield->GetPathToEnemie(unit, *unit.target);
  if (path.empty()) {
    // If no opponent can be reached, the old target is kept.
    if (const UnitRef reachable = _gamefield->FindNearestEnemie(unit, 1, true)) unit.target = reachable;
    return unit.Update();  // Even a unit that is walled in must fall, and outlast its silence.
  }
  _gamefield->MoveUnit(unit, path.front());
  unit.Controller().StartMove(_gamefield->GetCellPosition(path.front()));
}

// The order matters: an empty list passes all three tests and has to count as a draw. The fallen
// are in the list until they have sunk, so a side loses only when its last unit is gone from it,
// while a fight with nobody alive ends at once.
RoundResult BattleController::Judge() const {
  if (std::ranges::none_of(_allCharactrers, &CharacterData::IsAlive)) return RoundResult::DRAW;
  if (std::ranges::all_of(_allCharactrers, &CharacterData::isEnemy)) return RoundResult::LOSE;
  if (std::ranges::none_of(_allCharactrers, &CharacterData::isEnemy)) return RoundResult::WIN;
  return isFight ? RoundResult::NONE : RoundResult::DRAW;
}

void BattleController::CheckBattleResult(bool isShowResult) {
  if (_result != RoundResult::NONE) return;  // A round is settled once.
  _result = Judge();
  if (_result == RoundResult::NONE) return;
  // Cleared only after Judge, which would otherwise call an open fight a draw. The result is
  // already stored, because the tutorial and the host are handed the battle and can ask for it.
  isFight = false;
  for (const UnitPtr& unit : _allCharactrers) {
    if (unit->IsAlive()) unit->Controller().ShowBattleEnd(_result != RoundResult::DRAW);
  }
  // Goes through the sides rather than the list of fighters, so that skills of units that have
  // left it are told as well.
  for (const UnitList* side : {&_player, &_enemy}) {
    for (const UnitPtr& unit : *side) {
      if (unit->skill) unit->skill->OnBattleEnded();
    }
  }
  tutorial::OnJudged(*this);
  if (isShowResult) _host.ReportResult(*this);
}

}  // namespace game
