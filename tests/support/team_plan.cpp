/*
 * Picks a team from the heroes a player owns and estimates what one more hero would add to it. The
 * constructor offers each owned hero to With, which keeps the line-up that Strength rates highest;
 * Team and Promise then work from that result. The search is greedy, so it need not find the best
 * team possible.
 */
#include "support/team_plan.h"

#include <algorithm>
#include <bitset>

#include "game/battle/character_data.h"
#include "game/battle/synergy.h"
#include "game/config/config.h"

namespace support {

using namespace game;

namespace {

constexpr float worthByCost[]{1, 1.2f, 1.45f, 1.75f, 2.1f};
constexpr PerStar<float> worthByStar{1, 2, 4};
constexpr PerStar<int> copiesByStar{1, 3, 9};
/// The share by which a team gains for each hero that a reached threshold counts.
constexpr float synergyGain = 0.015f;
constexpr int searchPasses = 2;

/// The different heroes of a team that carry each race, or each class.
template <class Kind>
class Carriers {
 public:
  void Add(int id, const std::vector<Kind>& kinds) {
    // A bitset counts a hero once, however many copies the team has. A kind from 16 or an id from
    // 64 throws.
    for (const Kind kind : kinds) _ids.at(static_cast<int>(kind)).set(id);
  }

  /// The sum of the highest thresholds reached.
  int Reached() const {
    static const std::vector<std::vector<int>> stepsByKind = AllSteps();
    int sum = 0;
    // A position in the list of steps is also the index into _ids, so the kinds must be numbered
    // from 0 in the order of MembersOf.
    for (std::size_t kind = 0; kind < stepsByKind.size(); ++kind) {
      const std::vector<int>& steps = stepsByKind[kind];
      // The steps must ascend: with 2, 4, 6 and five carriers, next is 6 and 4 is added; with one
      // carrier, nothing is.
      const auto next = std::ranges::upper_bound(steps, static_cast<int>(_ids[kind].count()));
      if (next != steps.begin()) sum += *std::prev(next);
    }
    return sum;
  }

 private:
  static constexpr int mostKinds = 16;
  static constexpr int mostHeroes = 64;

  static std::vector<std::vector<int>> AllSteps() {
    std::vector<std::vector<int>> steps;
    for (const Kind kind : MembersOf<Kind>()) steps.push_back(MakeSynergy(kind)->BuffSteps());
    return steps;
  }

  std::array<std::bitset<mostHeroes>, mostKinds> _ids;
};

}  // namespace

TeamPlan::TeamPlan(const MatchRecord& record)
    : _owned(record.OwnedHeroes()), _places(record.BoardLimit()), _playerLevel(record.playerLvl) {
  // A hero turned down in the first pass may fit in the second, when others in the team share its
  // race or class.
  for (int pass = 0; pass < searchPasses; ++pass) {
    for (const UnitPtr& hero : _owned) {
      if (!IsInTeam(*hero)) _team = With({hero.get(), hero->level});
    }
  }
}

bool TeamPlan::IsInTeam(const CharacterData& hero) const { return std::ranges::count(_team, &hero, &Member::hero) > 0; }

UnitList TeamPlan::Team() const {
  UnitList team = _owned;
  std::erase_if(team, [&](const UnitPtr& hero) { return !IsInTeam(*hero); });
  return team;
}

float TeamPlan::Strength(const Members& team) {
  float worth = 0;
  Carriers<Race> races;
  Carriers<CharacterClass> classes;
  for (const auto& [hero, star] : team) {
    // A hero of cost 3 and star 1 adds 1.45 * 2 = 2.9.
    worth += worthByCost[hero->cost - 1] * worthByStar[star];
    races.Add(hero->id, hero->racesTypes);
    classes.Add(hero->id, hero->classesTypes);
  }
  return worth * (1 + synergyGain * static_cast<float>(races.Reached() + classes.Reached()));
}

TeamPlan::Members TeamPlan::With(Member newcomer) const {
  Members best = _team;
  if (std::ssize(best) < _places) {
    best.push_back(newcomer);
    return best;
  }
  // A full team takes the newcomer only for a strict gain; on a tie it stays as it is.
  float bestStrength = Strength(best);
  for (int place = 0; place < _places; ++place) {
    Members team = _team;
    team[place] = newcomer;
    if (const float strength = Strength(team); strength > bestStrength) {
      bestStrength = strength;
      best = std::move(team);
    }
  }
  return best;
}

float TeamPlan::Promise(const CharacterData& hero, int addedCopies) const {
  int copies = addedCopies;
  int fieldedStar = -1;
  for (const UnitPtr& owned : _owned) {
    if (owned->id != hero.id) continue;
    copies += copiesByStar[owned->level];
    if (IsInTeam(*owned)) fieldedStar = std::max(fieldedStar, owned->level);
  }
  const auto odds = static_cast<float>(Config::charactersChances[_playerLevel][hero.cost - 1]);
  float promise = 0;
  for (int star = fieldedStar + 1; star <= maxStar; ++star) {
    // With two copies counted, star 1 lacks one and its gain is halved, while star 2 lacks seven
    // and keeps a fiftieth.
    const auto missing = static_cast<float>(std::max(0, copiesByStar[star] - copies));
    const float gain = Strength(With({&hero, star})) - Strength(_team);
    // Each copy in hand also lessens the risk that the rest never come.
    promise = std::max(promise, gain * odds / (1 + missing * missing));
  }
  return promise;
}

}  // namespace support
