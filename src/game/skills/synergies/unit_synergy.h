// What most races and classes share: each writes the same bonus or penalty into every unit of some group.
#pragma once

#include <numeric>
#include <span>
#include <type_traits>

#include "engine/scene/time.h"
#include "game/battle/character_data.h"
#include "game/battle/synergy.h"

namespace game {

/// What goes to all allies or all enemies also goes to the creatures that they summon.
enum class Receivers { Carriers, OneAlly, Allies, Enemies };

/// `value` with `percent` of what it lacks to 100 added, so that chances add up without passing 100.
constexpr float RaisedByRest(float value, float percent) { return value + (100 - value) * percent / 100; }

/// The base of the race or class `Kind`.
template <auto Kind>
class UnitSynergy : public std::conditional_t<std::is_same_v<decltype(Kind), Race>, RaceBase, ClassBase> {
 public:
  static constexpr auto kind = Kind;

  void ApplyEffectToSummon(CharacterData& character, bool isInMyTeam) final {
    if (GivenTo() == (isInMyTeam ? Receivers::Allies : Receivers::Enemies)) ApplyEffect(character);
  }

 protected:
  virtual Receivers GivenTo() const { return Receivers::Carriers; }
  virtual void ApplyEffect(CharacterData& unit) = 0;

  void Action(const UnitList& allyes, const UnitList& enemies) override {
    const Receivers receivers = GivenTo();
    if (receivers == Receivers::OneAlly) return ApplyEffect(*engine::Random::Pick(allyes));
    for (const UnitPtr& unit : receivers == Receivers::Enemies ? enemies : allyes) {
      if (receivers != Receivers::Carriers || unit->Has(kind)) ApplyEffect(*unit);
    }
  }

  /// The values of the steps reached, for bonuses that build on one another.
  template <class T, std::size_t steps>
  std::span<const T> Reached(const T (&values)[steps]) const {
    return std::span(values).first(this->currentBuffStep + 1);
  }

  template <class T, std::size_t steps>
  T SumReached(const T (&values)[steps]) const {
    return std::accumulate(values, values + this->currentBuffStep + 1, T{});
  }
};

/// Enters the listed races or classes into the game.
template <class... Synergies>
struct RegisterSynergies {
  RegisterSynergies() { (RegisterSynergy<Synergies>{Synergies::kind}, ...); }
};

}  // namespace game
