// Every class but the soldiers (soldier.cpp) and the devil hunters (devils.cpp).
#include "game/battle/character_data_holder.h"
#include "game/skills/synergies/regeneration.h"
#include "game/skills/synergies/unit_synergy.h"

namespace game {
namespace {

// Applies the class bonuses by changing the stats of units when a battle starts. UnitSynergy's
// Action passes the units named by GivenTo to ApplyEffect, and a class that needs more, such as a
// fresh start of its regeneration or a single victim, overrides Action. The field currentBuffStep
// is the index of the step reached, counted from 0. Tables hold one entry per step, and Reached
// and SumReached take those up to the current one.
class Rogue final : public UnitSynergy<CharacterClass::ROGUE> {
 public:
  static constexpr SynergyInfo info{
      .name = "Rogue",
      .steps = {{{3, "All rogues have a 15% chance to critically strike for 300% damage."},
                 {6, "All rogues have a 15% chance to critically strike for 400% damage."}}},
      .endsWithLineBreak = true};

 private:
  void ApplyEffect(CharacterData& unit) override {
    using List = std::vector<float>;
    // Entries pair up by index with critPercents, so both lists need the same length and order. In
    // the second step the 400 percent strike keeps its 15, and the 300 percent strike gets 15
    // percent of the remaining 85, which is 12.75. Together that makes 27.75, the same as two
    // separate chances of 15.
    unit.critChances = currentBuffStep == 0 ? List{15} : List{12.75f, 15};
    unit.critPercents = currentBuffStep == 0 ? List{300} : List{300, 400};
  }
};

/// Does nothing in a battle: the combine rule reads its steps.
class Resercher final : public ClassBase {
 public:
  static constexpr CharacterClass kind = CharacterClass::RESEARCHER;
  static constexpr SynergyInfo info{
      "Resercher",
      {{{2, "All researchers only need to combine 2 level 1 copies in order to level up to level 2."},
        {4, "All researchers only need to combine 2 level 2 copies in order to level up to level 3."}}}};
};

class Magician final : public UnitSynergy<CharacterClass::MAGICIAN> {
 public:
  static constexpr SynergyInfo info{
      "Magician",
      {{{3, "All enemies have -40% magic resistance."}, {6, "All enemies have an additional -40% magic resistance."}}}};

 private:
  static constexpr float debuffs[]{40, 40};

  // The synergy weakens the other side, so its carriers get nothing from it themselves.
  Receivers GivenTo() const override { return Receivers::Enemies; }
  void ApplyEffect(CharacterData& unit) override {
    // Applied step by step and not as one sum, because RaisedByRest has to work on the value the
    // step before has left.
    for (const float percent : Reached(debuffs)) unit.magicResist = RaisedByRest(unit.magicResist, -percent);
  }
};

class Defender final : public UnitSynergy<CharacterClass::DEFENDER> {
 public:
  static constexpr SynergyInfo info{
      "Defender",
      {{{2, "All defenders have +15 HP regeneration."}, {4, "All defenders have an additional +25 HP regeneration."}}}};

  // Regeneration counts its time only in this call; without it no defender would be healed.
  void Update() override { regeneration.Update(); }

 private:
  static constexpr float hpRegen[]{15, 25};

  void Action(const UnitList& allyes, const UnitList& enemies) override {
    // Has to come before the base Action: Start empties the list of units, and the base Action
    // fills it through ApplyEffect. In the other order nobody would be healed. Four defenders
    // reach both steps, so each gets 15 + 25 = 40 health a second.
    regeneration.Start(SumReached(hpRegen));
    UnitSynergy::Action(allyes, enemies);
  }
  void ApplyEffect(CharacterData& unit) override { regeneration.Add(unit); }

  Regeneration regeneration;
};

class Champion final : public UnitSynergy<CharacterClass::CHAMPION> {
 public:
  static constexpr SynergyInfo info{"Champion",
                                    {{{3, "All champions have +7 armor."},
                                      {6, "All champions have an additional +8 armor."},
                                      {9, "All champions have an additional +9 armor."}}}};

 private:
  static constexpr int armorBuffs[]{7, 8, 9};

  // The steps add up: six champions give 7 + 8 = 15 armor, nine give 24.
  void ApplyEffect(CharacterData& unit) override { unit.armor += SumReached(armorBuffs); }
};

class Trickster final : public ClassBase {
 public:
  static constexpr CharacterClass kind = CharacterClass::TRICKSTER;
  static constexpr SynergyInfo info{
      "Trickster", {{{2, "Turn random enemy into a treasure monster for 6 seconds at start of battle."}}}};

 private:
  static constexpr float chestTime = 6;

  // Overrides the whole Action, as the effect goes to one random enemy and changes no stats
  // through ApplyEffect.
  void Action(const UnitList&, const UnitList& enemies) override {
    // There has to be at least one enemy to pick from.
    if (enemies.empty()) return;
    CharacterrController& victim = engine::Random::Pick(enemies)->Controller();
    // The chest is a copy of the prefab, placed under the victim's castHolder and given a fixed
    // name.
    CharacterDataHolder::ChestPrefab()->Clone(victim.castHolder)->SetName(std::string(chestName));
    victim.TurnIntoTreasureMonster(chestTime);
  }
};

class Ranger final : public UnitSynergy<CharacterClass::RANGER> {
 public:
  static constexpr SynergyInfo info{
      "Ranger",
      {{{3, "All rangers gain 30 base attack damage and have 30% chance to cancel evasion."},
        {6,
         "All rangers gain an additional 40 base attack damage and have an additional 40% chance to cancel "
         "evasion."}}}};

 private:
  static constexpr float attackBuffs[]{30, 40};
  static constexpr float evasionCancelBuffs[]{30, 40};

  void ApplyEffect(CharacterData& unit) override {
    // Damage is a plain sum, 30 + 40 = 70 in the second step, whereas the chances below are
    // applied one after the other.
    unit.damage += SumReached(attackBuffs);
    for (const float percent : Reached(evasionCancelBuffs)) {
      unit.evasionCancleChance = RaisedByRest(unit.evasionCancleChance, percent);
    }
  }
};

class Cultist final : public UnitSynergy<CharacterClass::CULTIST> {
 public:
  static constexpr SynergyInfo info{
      "Cultist", {{{3, "All allies have 20% lifesteal."}, {6, "All allies have an additional 30% lifesteal."}}}};

 private:
  static constexpr float lifeStealBuffs[]{20, 30};

  Receivers GivenTo() const override { return Receivers::Allies; }
  // Added to any lifesteal the unit already has. The second step brings 20 + 30 = 50 to each ally,
  // cultist or not.
  void ApplyEffect(CharacterData& unit) override { unit.lifeStealing += SumReached(lifeStealBuffs); }
};

// A synergy takes part only if it is registered, so a new class in this list needs its own kind
// and info.
const RegisterSynergies<Rogue, Resercher, Magician, Defender, Champion, Trickster, Ranger, Cultist> registration;

}  // namespace
}  // namespace game
