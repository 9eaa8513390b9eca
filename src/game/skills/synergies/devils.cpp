// The devils' bonus, and the hunters who switch it on for their own side and off for the other.
#include <set>

#include "game/skills/synergies/unit_synergy.h"

namespace game {
namespace {

// Switches the devils' damage bonus on and off for a whole side. Devil's Action switches it on
// when CountDifferentHeroes finds exactly one devil id; the set makes copies of a hero count once.
// DevilHunter uses the same SetEffectState to switch it on for its allies and off for its enemies.
// Each Devil object remembers whether its bonus is on and how much it gave, so repeated calls do
// not stack.
template <class Kind>
int CountDifferentHeroes(const UnitList& side, Kind kind) {
  std::set<int> ids;
  for (const UnitPtr& unit : side) {
    if (unit->Has(kind)) ids.insert(unit->id);
  }
  return static_cast<int>(ids.size());
}

class Devil final : public RaceBase {
 public:
  static constexpr Race kind = Race::DEVIL;
  static constexpr SynergyInfo info{"Devil",
                                    {{{1,
                                       "If you only have one type of devil on the board (regardless of count and "
                                       "level), all devils of that type gain 50% attack damage."}}}};

  /// Gives or takes the bonus of every devil of a side. Each keeps what it got on its own race object.
  static void SetEffectState(const UnitList& side, bool isOn) {
    for (const UnitPtr& unit : side) {
      for (const auto& race : unit->races) {
        // A unit can have several races, and the cast gives null for those that are not Devil.
        auto* devil = dynamic_cast<Devil*>(race.get());
        // Stores the new state and compares it with the old one. A devil already in the wanted
        // state is skipped, so switching off a bonus that was never given takes nothing away.
        if (!devil || std::exchange(devil->isBuffOn, isOn) == isOn) continue;
        // The amount is saved because the damage may change before it is taken back. A devil with
        // 80 gets 40 more; if another bonus then adds 20, switching off leaves 100, and not half
        // of something else.
        if (isOn) devil->damageDiff = unit->damage * attackBuffPercent / 100;
        unit->damage += isOn ? devil->damageDiff : -devil->damageDiff;
      }
    }
  }

  // Follows the same flag as the damage, so cancelling the bonus also brings the factor back to 1.
  float ManaCapFactor() const override { return isBuffOn ? buffedManaCapFactor : 1; }
  // Clears only the flag. The damage is left alone, as it goes back with the unit's other stats.
  void Reset(CharacterData&) override { isBuffOn = false; }

 private:
  static constexpr float attackBuffPercent = 50;
  static constexpr float buffedManaCapFactor = 1.75f;

  void Action(const UnitList& allyes, const UnitList&) override {
    if (CountDifferentHeroes(allyes, kind) == 1) SetEffectState(allyes, true);
  }

  bool isBuffOn = false;
  float damageDiff = 0;
};

class DevilHunter final : public ClassBase {
 public:
  static constexpr CharacterClass kind = CharacterClass::DEVIL_HUNTER;
  static constexpr SynergyInfo info{
      "Devil Hunter",
      {{{1, "Cancel the enemy team's devil racial, if they do not have two devil hunters."},
        {2, "All allied devils gain the effect of the devil racial at all times, which cannot be canceled."}}}};

 private:
  void Action(const UnitList& allyes, const UnitList& enemies) override {
    // Steps count from 0, so this is the second one, with two different hunters.
    if (currentBuffStep >= 1) Devil::SetEffectState(allyes, true);
    // The limit is read from the second step of the table, so the rule and the step stay in
    // agreement. Two copies of one hunter count once and do not protect the enemy's devils.
    if (CountDifferentHeroes(enemies, kind) < info.steps[1].heroes) Devil::SetEffectState(enemies, false);
  }
};

const RegisterSynergies<Devil, DevilHunter> registration;

}  // namespace
}  // namespace game
