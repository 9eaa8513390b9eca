/*
 * Stages battles on one of the game's boards and steps them with the world's frames. Units are
 * clones of the data holder's templates, and Own and Enemy give them a side, a model and a cell.
 * Start builds a BattleController with the Fight as its host, and from then on each world frame
 * reaches Step through onUpdate until the battle is judged. EndRound has to come before another
 * Start can begin a new battle.
 */
#include "support/fight.h"

#include <algorithm>
#include <cmath>

#include "engine/data/document.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "game/battle/character_data_holder.h"
#include "game/config/config.h"
#include "game/core/list_extensions.h"

namespace support {

using namespace game;

namespace {

constexpr int ratId = 7;

/// The part of the game's scene that a fight needs, built at the first use in a world.
ObjectRef BoardOf(int seat) {
  Object& root = World::Current().Root();
  if (!root.Find("World")) {
    static const Node scene = engine::ParseDocument(R"(<scene>
      <include file="stage.xml"/>
      <canvas name="Canvas"><rect name="Bars" anchor="fill"/></canvas>
    </scene>)");
    engine::SceneBuilder::BuildChildren(scene, root);
  }
  return root.Get("World/ChessBoard_" + std::to_string(seat));
}

void DestroyAll(UnitList& units) {
  for (const UnitPtr& unit : units) {
    if (unit->characterController) unit->Controller().Destroy();
  }
  units.clear();
}

}  // namespace

UnitPtr Hero(int id) { return CharacterDataHolder::Get().heroesData.at(id)->Clone(); }

UnitPtr Hero(Skill skill) {
  for (const UnitPtr& hero : CharacterDataHolder::Get().heroesData) {
    if (hero->skillType == skill) return hero->Clone();
  }
  throw std::invalid_argument("No hero has " + std::string(NameOf(skill)));
}

UnitPtr Creep(int id) { return CharacterDataHolder::Get().creepsData.at(id)->Clone(); }

UnitPtr Creature(int summonId) { return CharacterDataHolder::Get().summonCreatures.at(summonId)->Clone(); }

UnitPtr Dummy() {
  UnitPtr dummy = Creep(ratId);
  // Only the CharacterStats part is reset; the rest stays as in the creep.
  static_cast<CharacterStats&>(*dummy) = {};
  dummy->maxHealth = dummyHealth;
  dummy->speed = 0;
  return dummy;
}

void FixRolls(int roll) {
  World::Current().Generator().fixedRolls = [roll](int min, int max) {
    return min == 1 && max == 101 ? std::optional(roll) : std::nullopt;
  };
}

Fight::Fight(int seat) : _seat(seat), _board(BoardOf(seat)) {
  World::Current().onUpdate.Subscribe(*this, &Fight::Step);
}

CharacterData& Fight::Own(const UnitPtr& unit, Cell cell, int star) { return Add(unit, false, cell, star); }

CharacterData& Fight::Enemy(const UnitPtr& unit, Cell cell, int star) { return Add(unit, true, cell, star); }

// isEnemy is set before Place, which takes the side and the facing from it, and the model must
// exist before Place moves its controller. The star counts for heroes only. The returned reference
// is to the unit itself, so later additions to the list leave it valid.
CharacterData& Fight::Add(const UnitPtr& unit, bool isEnemy, Cell cell, int star) {
  unit->isEnemy = isEnemy;
  unit->chacheCoords = cell;
  unit->CreateModel();
  if (unit->IsHero()) {
    unit->level = star;
    unit->ResetData();
  }
  Place(*unit, cell);
  return *(isEnemy ? enemies : own).emplace_back(unit);
}

void Fight::Place(CharacterData& unit, Cell cell) {
  unit.coordPos = cell;
  _board.SetUnit(cell, unit, !unit.isEnemy);
  const Vec3 position = _board.GetCellPosition(cell);
  unit.Controller().PlaceAt(position);
  unit.Controller().charObject->LookAt(position + Vec3{0, 0, unit.isEnemy ? 1 : -1});
}

void Fight::AddRandomHeroes(int perSide) {
  constexpr int half = Gamefield::FIELD_SIZE / 2;
  for (const bool isEnemy : {false, true}) {
    UnitList heroes = CharacterDataHolder::Get().heroesData;
    Shuffle(heroes);
    // The count advances only when a free cell was drawn, so perSide must not exceed the number of
    // hero templates or the free cells of a half. With a FIELD_SIZE of 8, half is 4 and enemies
    // draw rows 4 to 7.
    for (int placed = 0; placed < perSide;) {
      const Cell cell{Random::Range(0, Gamefield::FIELD_SIZE), Random::Range(0, half) + (isEnemy ? half : 0)};
      if (_board.IsFree(cell)) Add(heroes[placed++]->Clone(), isEnemy, cell, Random::Range(0, starCount));
    }
  }
}

void Fight::Start() {
  if (_battle) return;
  for (const UnitPtr& unit : own) unit->isCharacterInFight = true;
  _frames = 0;
  _battle = std::make_unique<BattleController>(_seat, own, enemies, _board, *this);
}

void Fight::Step() {
  if (!_battle || !_battle->isFight) return;
  ++_frames;
  _battle->UpdateFight();
  if (!Time::Reached(BattleSeconds(), Config::battleTime)) return;
  _frames = 0;  // As the match's countdown does.
  // Cleared first, so IsOver() already holds while the result is being judged.
  _battle->isFight = false;
  _battle->CheckBattleResult(true);
}

void Fight::Run(float seconds) {
  Start();
  // Rounded, so a quotient just under a whole number loses no frame. The frames run on even if the
  // battle ends earlier.
  for (long i = std::lround(seconds / Time::frame); i > 0; --i) World::Current().RunFrame();
}

RoundResult Fight::RunToEnd() {
  Start();
  while (!IsOver()) World::Current().RunFrame();
  return _battle->Result();
}

void Fight::EndRound() {
  World::Current().Root().Get("GlobalCastHolder")->DestroyChildren();
  // Emptied before the units return, so that no cell keeps its occupant from the battle's end.
  _board.ClearBattlefield();
  DestroyAll(summons);
  for (const UnitList* side : {&own, &enemies}) {
    for (const UnitPtr& unit : *side) {
      Place(*unit, unit->chacheCoords);
      unit->ResetData();
    }
  }
  _battle.reset();
}

void Fight::Clear() {
  EndRound();
  DestroyAll(own);
  DestroyAll(enemies);
  // Needed again, as EndRound has just put the destroyed units back.
  _board.ClearBattlefield();
}

UnitPtr Fight::Summon(BattleController& battle, int summonId, bool isEnemy, Cell cell) {
  UnitPtr summon = summons.emplace_back(Creature(summonId));
  summon->isEnemy = isEnemy;
  summon->isCharacterInFight = true;
  summon->CreateModel();
  Place(*summon, cell);
  // Joins the battle last, when its side, model and cell are set.
  battle.AddCharacter(summon);
  return summon;
}

}  // namespace support
