// Each hero's win rate in random teams of equal cost, and each tier's against the next cheaper. A draw counts half.
#include <fmt/format.h>

#include <algorithm>

#include "balance.h"
#include "bench.h"
#include "engine/scene/world.h"
#include "game/battle/character_data_holder.h"
#include "game/core/list_extensions.h"
#include "support/fight.h"
#include "workers.h"

namespace bench {
namespace {

using namespace game;

constexpr int jobCount = 20;
constexpr int evenBattlesPerJob = 200;
constexpr int battlesPerTierAndJob = 10;
constexpr int smallestTeam = 3;
constexpr int largestTeam = 7;
constexpr int tierTeam = 5;
constexpr int highestCost = 5;
constexpr int mostHeroes = 64;

struct Score {
  double wins = 0;
  int battles = 0;

  void Add(double won, int fought = 1) {
    wins += won;
    battles += fought;
  }
};

struct Tally {
  std::array<Score, mostHeroes> byHero;
  std::array<Score, highestCost + 1> byDearerCost;
};

/// A shuffled roster, from which each hero is dealt once.
class Deck {
 public:
  Deck() { Shuffle(_heroes); }

  /// Null when there is none left.
  UnitPtr Deal(int cost) {
    const auto found = std::ranges::find(_heroes, cost, &CharacterData::cost);
    if (found == _heroes.end()) return nullptr;
    UnitPtr hero = *found;
    _heroes.erase(found);
    return hero;
  }

  int NextCost() const { return _heroes.front()->cost; }

 private:
  UnitList _heroes = CharacterDataHolder::Get().heroesData;
};

/// Anywhere in the two front rows for a fighter, in the two back rows for a shooter.
Cell RandomCell(const Gamefield& board, const CharacterData& hero, bool isEnemy) {
  while (true) {
    const Cell own{Random::Range(0, Gamefield::FIELD_SIZE),
                   Random::Range(0, 2) + (hero.rangeType == Range::MELEE ? 2 : 0)};
    const Cell cell = isEnemy ? Gamefield::FIELD_SIZE - 1 - own : own;
    if (board.IsFree(cell)) return cell;
  }
}

/// The first team's share of the win. Sides are drawn by lot, and all have the same random star.
double Duel(support::Fight& fight, const UnitList& first, const UnitList& second) {
  const int star = Random::Range(0, starCount);
  const bool isFirstOwn = Random::Range(0, 2) == 0;
  for (const UnitPtr& hero : isFirstOwn ? first : second) {
    fight.Own(hero->Clone(), RandomCell(fight.Board(), *hero, false), star);
  }
  for (const UnitPtr& hero : isFirstOwn ? second : first) {
    fight.Enemy(hero->Clone(), RandomCell(fight.Board(), *hero, true), star);
  }
  World::Current().RunFrame();
  const RoundResult result = fight.RunToEnd();
  fight.Clear();
  if (result == RoundResult::DRAW) return 0.5;
  return (result == RoundResult::WIN) == isFirstOwn ? 1 : 0;
}

/// Each hero is matched by another of the same cost.
void FightEvenTeams(support::Fight& fight, Tally& tally) {
  Deck deck;
  UnitList first;
  UnitList second;
  for (const int size = Random::Range(smallestTeam, largestTeam + 1); std::ssize(first) < size;) {
    const UnitPtr hero = deck.Deal(deck.NextCost());
    const UnitPtr rival = deck.Deal(hero->cost);
    if (!rival) continue;
    first.push_back(hero);
    second.push_back(rival);
  }
  const double share = Duel(fight, first, second);
  for (const UnitPtr& hero : first) tally.byHero.at(hero->id).Add(share);
  for (const UnitPtr& hero : second) tally.byHero.at(hero->id).Add(1 - share);
}

void FightTiers(support::Fight& fight, int dearerCost, Tally& tally) {
  Deck deck;
  UnitList dearer;
  UnitList cheaper;
  for (int i = 0; i < tierTeam; ++i) {
    dearer.push_back(deck.Deal(dearerCost));
    cheaper.push_back(deck.Deal(dearerCost - 1));
  }
  tally.byDearerCost[dearerCost].Add(Duel(fight, dearer, cheaper));
}

Tally FightBattles(std::uint64_t seed) {
  World world(seed);
  world.onError.Subscribe(world, [](const std::exception& error) { throw std::runtime_error(error.what()); });
  support::Fight fight;
  Tally tally;
  for (int i = 0; i < evenBattlesPerJob; ++i) FightEvenTeams(fight, tally);
  for (int cost = 2; cost <= highestCost; ++cost) {
    for (int i = 0; i < battlesPerTierAndJob; ++i) FightTiers(fight, cost, tally);
  }
  return tally;
}

template <class Scores>
double WinRate(const std::vector<Tally>& tallies, Scores Tally::*scores, int index) {
  Score sum;
  for (const Tally& tally : tallies) sum.Add((tally.*scores)[index].wins, (tally.*scores)[index].battles);
  return PercentOf(sum.wins, sum.battles);
}

std::string KeyOf(std::string name) {
  for (char& letter : name) letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  return "win_" + name;
}

}  // namespace

void ReportHeroBalance(std::uint64_t firstSeed) {
  const auto tallies = MapOnWorkers<Tally>(jobCount, [&](int job) { return FightBattles(firstSeed + job); });

  const World world(firstSeed);
  std::vector<double> rates;
  for (const UnitPtr& hero : CharacterDataHolder::Get().heroesData) {
    Report(KeyOf(hero->characterName), rates.emplace_back(WinRate(tallies, &Tally::byHero, hero->id)));
  }
  Report("hero_battles", jobCount * evenBattlesPerJob);
  Report("hero_win_min", std::ranges::min(rates));
  Report("hero_win_max", std::ranges::max(rates));
  for (int cost = 2; cost <= highestCost; ++cost) {
    Report(fmt::format("cost_{}_beats_{}", cost, cost - 1), WinRate(tallies, &Tally::byDearerCost, cost));
  }
}

}  // namespace bench
