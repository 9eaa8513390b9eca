/*
 * Turns a round's level record into enemy units. AIHand hands each pack to a LineUpBuilder, which
 * creates creeps on their listed cells or heroes on free cells of the far half, and enters each
 * unit both on the field and in the record's enemy list. Random heroes come from
 * GetPackOfCharactersForEnemy, which weighs the cost tiers by the round's odds. CreepsOfRound
 * shares NewCreep with the builder but touches neither field nor record.
 */
#include "game/match/line_up.h"

#include <algorithm>

#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/gamefield.h"
#include "game/config/config.h"
#include "game/match/level_data.h"
#include "game/match/tutorial.h"
#include "game/match/units.h"

namespace game {
namespace {

constexpr int triesForARandomCell = 11;
constexpr int tutorialEnemyStar = 1;
constexpr int tutorialEnemyCount = Config::tutorialSecondWaveBattleId.size();

/// The player level whose shop odds a round's enemies are drawn with.
int OddsLevel(int round) {
  constexpr int cheapRounds[]{14, 19, 29, 34, 39};
  constexpr int firstOddsLevel = 3;
  constexpr int risesInRounds[]{8, 15, 20, 30, 35, 40};
  if (std::ranges::count(cheapRounds, round) > 0) return 0;
  // Round 20 has reached 8, 15 and 20, so it gives 3 + 3 = 6; from round 40 on the result stays at
  // 9. Round 34 would give 7, but the check above has already answered 0.
  return firstOddsLevel + std::ranges::count_if(risesInRounds, [round](int first) { return round >= first; });
}

std::optional<Cell> FreeEnemyCell(const Gamefield& field) {
  for (int i = 0; i < triesForARandomCell; ++i) {
    const Cell cell{Random::Range(0, boardSize), Random::Range(halfBoardRows, boardSize)};
    if (field.IsFree(cell)) return cell;
  }
  // Reached when all 11 random tries hit taken cells. The scan goes from the last row towards the
  // middle, so an empty answer means that the whole half is full.
  for (int y = boardSize - 1; y >= halfBoardRows; --y) {
    for (int x = 0; x < boardSize; ++x) {
      if (field.IsFree({x, y})) return Cell{x, y};
    }
  }
  return std::nullopt;
}

UnitPtr NewCreep(const EnemiesLevelPack::Creep& entry) {
  UnitPtr creep = CharacterDataHolder::Get().creepsData.at(entry.id)->Clone();
  creep->coordPos = creep->chacheCoords = entry.cell;
  return creep;
}

class LineUpBuilder {
 public:
  LineUpBuilder(MatchRecord& record, Gamefield& field) : _record(record), _field(field) {}

  void AddPack(const EnemiesLevelPack& pack) {
    const int tutorialPhase = TutorialPhase();
    // From secondPlacement on, creep packs go to the tutorial branch too, where heroes take the
    // place of the creeps. A negative phase leaves a hero pack to the random draw.
    if (pack.IsCreepPack() && tutorialPhase < tutorial::secondPlacement) {
      for (const auto& entry : pack.creeps) CreateCreep(entry);
    } else if (tutorialPhase >= 0) {
      AddTutorialHeroes(pack);
    } else {
      for (int i = 0; i < pack.enemiesCount; ++i) {
        const UnitList candidates = GetPackOfCharactersForEnemy(_record.currentLvl);
        CreateHero(*Random::Pick(candidates), pack.enemiesLevels);
      }
    }
  }

 private:
  /// The tutorial's second fight is there to be lost.
  void AddTutorialHeroes(const EnemiesLevelPack& pack) {
    // A creep pack has an enemiesCount below 1, so its creeps are counted instead: three creeps
    // become three heroes.
    const int members = pack.IsCreepPack() ? static_cast<int>(pack.creeps.size()) : pack.enemiesCount;
    const float damageFactor = pack.enemiesLevels == 0 ? 2 : 3;
    // The bound keeps the index inside tutorialSecondWaveBattleId even when a pack asks for more
    // heroes than it names.
    for (int i = 0; i < std::min(members, tutorialEnemyCount); ++i) {
      // The enemy list grows from pack to pack, so this stops a later pack from overfilling the
      // line-up once the second battle has begun.
      const bool isComplete = std::ssize(_record.enemiesBoardCharacters) >= tutorialEnemyCount;
      if (isComplete && TutorialPhase() >= tutorial::secondBattleBegins) return;
      const UnitPtr original = CharacterDataHolder::Get().FindHero(Config::tutorialSecondWaveBattleId[i]);
      // The factor comes after CreateHero has run ResetData, so it multiplies the damage that
      // ResetData leaves.
      if (const UnitPtr hero = CreateHero(*original, tutorialEnemyStar)) hero->damage *= damageFactor;
    }
  }

  void CreateCreep(const EnemiesLevelPack::Creep& entry) { SetEnemyPosition(NewCreep(entry), entry.cell); }

  /// Null when no cell is free.
  UnitPtr CreateHero(const CharacterData& original, int star) {
    const std::optional<Cell> cell = FreeEnemyCell(_field);
    if (!cell) return nullptr;
    UnitPtr hero = original.Clone();
    hero->level = star;
    SetEnemyPosition(hero, *cell);
    hero->ResetData();
    return hero;
  }

  void SetEnemyPosition(const UnitPtr& enemy, Cell cell) {
    enemy->isEnemy = true;
    enemy->CreateModel();
    // Field and list are filled together: FreeEnemyCell asks the field for the next hero's cell,
    // and AddTutorialHeroes goes by the length of the list.
    PlaceUnit(_field, *enemy, cell);
    _record.enemiesBoardCharacters.push_back(enemy);
  }

  MatchRecord& _record;
  Gamefield& _field;
};

}  // namespace

UnitList CreepsOfRound(int round) {
  UnitList creeps;
  const LevelData* level = LevelOfRound(round);
  if (!level) return creeps;
  for (const EnemiesLevelPack& pack : level->enemiesLevelPack) {
    // Hero packs add nothing here, because ReadPack refuses a pack that has both heroes and
    // creeps.
    for (const auto& entry : pack.creeps) creeps.push_back(NewCreep(entry));
  }
  return creeps;
}

UnitList GetPackOfCharactersForEnemy(int round) {
  const auto& percents = Config::charactersChancesRandom[OddsLevel(round)];
  UnitList pack;
  for (int cost = 1; cost <= std::ssize(percents); ++cost) {
    // A copy of the list, so that erasing the other costs leaves heroesData whole.
    UnitList tier = CharacterDataHolder::Get().heroesData;
    std::erase_if(tier, [cost](const UnitPtr& hero) { return hero->cost != cost; });
    // A tier weighs more the larger it is and the higher its percentage: 12 heroes at 50 percent
    // add 6 picks. The same hero may be picked repeatedly, as the tier does not shrink. An empty
    // tier gives 0 picks, so Pick is not called on it.
    const auto picks = std::ssize(tier) * percents[cost - 1] / 100;
    for (int i = 0; i < picks; ++i) pack.push_back(Random::Pick(tier));
  }
  return pack;
}

void AIHand(MatchRecord& record, Gamefield& field) {
  const LevelData* level = LevelOfRound(record.currentLvl);
  if (!level) return;
  LineUpBuilder builder(record, field);
  // Units are appended, so enemies that the record already holds stay in its list.
  for (const EnemiesLevelPack& pack : level->enemiesLevelPack) builder.AddPack(pack);
}

}  // namespace game
