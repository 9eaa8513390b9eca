// Races and classes. A unit owns one object for each that it carries. When a battle starts, the first carrier's object
// is told how many different heroes of the side carry it, and from then on acts for the whole side.
// A race or class has a `static constexpr SynergyInfo info`, and joins the game with one line beside it:
//   const RegisterSynergy<Orc> registration(Race::ORC);
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/config/enumerators.h"

namespace game {

struct SynergyInfo {
  struct Step {
    int heroes = 0;  ///< 0 for a step that the synergy does not have.
    std::string_view text = {};
  };

  std::string_view name;
  std::array<Step, 3> steps = {};
  bool endsWithLineBreak = false;
};

class Synergy : public Trackable {
 public:
  virtual ~Synergy() = default;

  const SpriteName& Sprite() const { return *_sprite; }
  std::string_view Name() const { return _info->name; }
  /// Rich text, one line for each step.
  std::string Description() const;
  /// How many different heroes each step needs, ascending.
  std::vector<int> BuffSteps() const;
  /// The highest of them.
  int BuffCount() const { return BuffSteps().back(); }

  /// Battle start. The lists are the battle's, and grow with its summons.
  void SetEffect(int count, const UnitList& allyes, const UnitList& enemies);
  /// Whether the last count reached a step. The battle calls Update and ApplyEffectToSummon only then.
  bool IsActive() const { return currentBuffStep >= 0; }
  virtual void Update() {}
  virtual void ApplyEffectToSummon(CharacterData& /*character*/, bool /*isInMyTeam*/) {}
  /// Round end, on each of a unit's own objects, after its values have been restored.
  virtual void Reset(CharacterData& /*character*/) {}

  /// For the factories.
  void Describe(const SynergyInfo& info, const SpriteName& sprite);

 protected:
  /// Gives the bonus or penalty of `currentBuffStep`, which is at least 0.
  virtual void Action(const UnitList& /*allyes*/, const UnitList& /*enemies*/) {}

  int currentBuffStep = -1;  ///< The highest step reached, from 0.

 private:
  bool CheckIsActive(int count);

  const SynergyInfo* _info = nullptr;
  const SpriteName* _sprite = nullptr;
};

class RaceBase : public Synergy {
 public:
  /// What this object does to the most mana that its unit gains from one hit.
  virtual float ManaCapFactor() const { return 1; }
};

class ClassBase : public Synergy {};

using IRace = RaceBase;
using IClass = ClassBase;

/// An object without a unit, or for a unit to own.
std::unique_ptr<IRace> MakeSynergy(Race race);
std::unique_ptr<IClass> MakeSynergy(CharacterClass characterClass);

void AddSynergy(Race race, const SynergyInfo& info, std::unique_ptr<IRace> (*factory)());
void AddSynergy(CharacterClass characterClass, const SynergyInfo& info, std::unique_ptr<IClass> (*factory)());

template <class S>
struct RegisterSynergy {
  template <class Kind>
  explicit RegisterSynergy(Kind kind) {
    AddSynergy(kind, S::info, []() -> decltype(MakeSynergy(kind)) { return std::make_unique<S>(); });
  }
};

}  // namespace game
