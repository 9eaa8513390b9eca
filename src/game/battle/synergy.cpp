/*
 * Keeps a factory and an info for each registered race and class, and holds the logic of steps
 * that synergies share. Make builds an object and describes it at once, because its name, sprite
 * and steps are read through pointers that Describe sets. SetEffect turns a count of heroes into
 * currentBuffStep and calls Action only if a step was reached.
 */
#include "game/battle/synergy.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/battle/character_data_holder.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> stepColors{"#02A701", "#C5C607", "#B50018"};

template <class Kind, class Base>
class Factories {
 public:
  using Factory = std::unique_ptr<Base> (*)();

  static void Add(Kind kind, const SynergyInfo& info, Factory factory) {
    if (!All().emplace(kind, std::pair(&info, factory)).second) {
      throw std::logic_error(fmt::format("Two synergies are registered as {}", NameOf(kind)));
    }
  }

  // Throws std::out_of_range for a kind that was never added.
  static std::unique_ptr<Base> Make(Kind kind) {
    const auto& [info, factory] = All().at(kind);
    std::unique_ptr<Base> synergy = factory();
    synergy->Describe(*info, CharacterDataHolder::SpriteOf(kind));
    return synergy;
  }

 private:
  static auto& All() {
    static std::map<Kind, std::pair<const SynergyInfo*, Factory>> all;
    return all;
  }
};

using RaceFactories = Factories<Race, IRace>;
using ClassFactories = Factories<CharacterClass, IClass>;

}  // namespace

// Only the addresses are kept, so both arguments must outlive the synergy.
void Synergy::Describe(const SynergyInfo& info, const SpriteName& sprite) {
  _info = &info;
  _sprite = &sprite;
}

std::string Synergy::Description() const {
  std::string text;
  // Stops at the first step with 0 heroes, so unused steps belong at the end; BuffSteps skips them
  // wherever they stand.
  for (std::size_t i = 0; i < _info->steps.size() && _info->steps[i].heroes > 0; ++i) {
    const SynergyInfo::Step& step = _info->steps[i];
    if (i > 0) text += '\n';
    text += fmt::format("<color={}><b>{}:</b></color> {}", stepColors[i], step.heroes, step.text);
  }
  if (_info->endsWithLineBreak) text += '\n';
  return text;
}

std::vector<int> Synergy::BuffSteps() const {
  std::vector<int> steps;
  for (const SynergyInfo::Step& step : _info->steps) {
    if (step.heroes > 0) steps.push_back(step.heroes);
  }
  return steps;
}

bool Synergy::CheckIsActive(int count) {
  // With steps at 2, 4 and 6, a count of 5 reaches two of them and gives index 1; a count of 1
  // gives -1, which is inactive. The index is right only while the steps ascend.
  const auto reached = std::ranges::count_if(BuffSteps(), [&](int heroes) { return count >= heroes; });
  currentBuffStep = static_cast<int>(reached) - 1;
  return IsActive();
}

void Synergy::SetEffect(int count, const UnitList& allyes, const UnitList& enemies) {
  if (CheckIsActive(count)) Action(allyes, enemies);
}

std::unique_ptr<IRace> MakeSynergy(Race race) { return RaceFactories::Make(race); }
std::unique_ptr<IClass> MakeSynergy(CharacterClass characterClass) { return ClassFactories::Make(characterClass); }

void AddSynergy(Race race, const SynergyInfo& info, RaceFactories::Factory factory) {
  RaceFactories::Add(race, info, factory);
}

void AddSynergy(CharacterClass characterClass, const SynergyInfo& info, ClassFactories::Factory factory) {
  ClassFactories::Add(characterClass, info, factory);
}

}  // namespace game
