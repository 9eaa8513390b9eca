// Every race but the devils, who are in devils.cpp with their hunters.
#include "game/skills/synergies/regeneration.h"
#include "game/skills/synergies/unit_synergy.h"

namespace game {
namespace {

// Turns the race bonuses into changed unit stats when a battle starts. UnitSynergy's Action passes
// the units named by GivenTo to ApplyEffect, which picks its values by currentBuffStep, counted
// from 0. Where steps build on each other, the table is read through Reached or SumReached; where
// a later step replaces the earlier one, it is indexed directly. Arachne also works during the
// battle and needs Update for that. RaiseMaxHealth serves the health bonuses and fills the unit up
// to its new maximum, so it suits only units that are meant to start with full health.
void RaiseMaxHealth(CharacterData& unit, float added) {
  unit.maxHealth += added;
  unit.SetCurrentHealth(unit.maxHealth);
}

class Orc final : public UnitSynergy<Race::ORC> {
 public:
  static constexpr SynergyInfo info{"Orc",
                                    {{{2, "All allies gain 10% attack damage."},
                                      {4, "All allies gain an additional 15% attack damage."},
                                      {6, "All allies gain an additional 20% attack damage."}}}};

 private:
  static constexpr float attackBuffsPercents[]{10, 15, 20};

  Receivers GivenTo() const override { return Receivers::Allies; }
  void ApplyEffect(CharacterData& unit) override {
    // Each step works on the damage the step before has raised, so the percentages compound: 100
    // becomes 110, then 126.5, then 151.8 with all three steps, where a plain sum would give 145.
    for (const float percent : Reached(attackBuffsPercents)) unit.damage += unit.damage * percent / 100;
  }
};

class Gorgon final : public UnitSynergy<Race::GORGON> {
 public:
  static constexpr SynergyInfo info{
      "Gorgon",
      {{{2, "All gorgons gain 30% chance to turn enemy melee attacker to stone for 4 seconds."},
        {4, "All allies gain 30% chance to turn enemy melee attacker to stone for 4 seconds."}}}};

 private:
  static constexpr float turnIntoRockChansBuffs = 30;
  static constexpr float turnIntoRockTimeBuffs = 4;

  // The second step changes only who gets the effect. Chance and time are the same in both, which
  // is why they are not tables.
  Receivers GivenTo() const override { return currentBuffStep == 0 ? Receivers::Carriers : Receivers::Allies; }
  void ApplyEffect(CharacterData& unit) override {
    // Goes through RaisedByRest to build on a chance the unit may already have, while the time
    // below is simply set.
    unit.turnIntoRockChance = RaisedByRest(unit.turnIntoRockChance, turnIntoRockChansBuffs);
    unit.turnIntoRockTime = turnIntoRockTimeBuffs;
  }
};

class Human final : public UnitSynergy<Race::HUMAN> {
 public:
  static constexpr SynergyInfo info{
      .name = "Human",
      .steps = {{{3, "All humans have 20% evasion."}, {6, "All humans have an additional 25% evasion."}}},
      .endsWithLineBreak = true};

 private:
  static constexpr float evasionBuffs[]{20, 25};

  void ApplyEffect(CharacterData& unit) override {
    // The second step builds on the chance left by the first, so the two do not simply add up to
    // 45.
    for (const float percent : Reached(evasionBuffs)) unit.evasionChance = RaisedByRest(unit.evasionChance, percent);
  }
};

class Arachne final : public UnitSynergy<Race::ARACHNE> {
 public:
  static constexpr SynergyInfo info{"Arachnae",
                                    {{{3,
                                       "A random ally gains +15 armor and +10 HP regeneration at the start of each "
                                       "round that lasts for the duration of the round."},
                                      {6,
                                       "All allies gain +15 armor and +10 HP regeneration at the start of each round "
                                       "that lasts for the duration of the round."}}}};

  // Drives the healing during the battle; the armor needs no such call, as it is given once.
  void Update() override { regeneration.Update(); }

 private:
  static constexpr int addedArmor = 15;
  static constexpr float hpRegen = 10;

  // One ally in the first step, the whole side in the second. The amounts stay the same, so
  // ApplyEffect need not know the step.
  Receivers GivenTo() const override { return currentBuffStep == 0 ? Receivers::OneAlly : Receivers::Allies; }
  void Action(const UnitList& allyes, const UnitList& enemies) override {
    // Start drops the units of the last battle, so it has to run before the base Action adds the
    // new ones.
    regeneration.Start(hpRegen);
    UnitSynergy::Action(allyes, enemies);
  }
  void ApplyEffect(CharacterData& unit) override {
    unit.armor += addedArmor;
    regeneration.Add(unit);
  }

  Regeneration regeneration;
};

class Fabled final : public UnitSynergy<Race::FABLED> {
 public:
  static constexpr SynergyInfo info{"Fabled",
                                    {{{2, "All fabled gain +200 HP."}, {4, "All fabled gain an additional +300 HP."}}}};

 private:
  static constexpr float hpBuffs[]{200, 300};

  // Both steps go in as one sum, so four fabled give each of them 200 + 300 = 500 health in a
  // single raise.
  void ApplyEffect(CharacterData& unit) override { RaiseMaxHealth(unit, SumReached(hpBuffs)); }
};

class Pixie final : public UnitSynergy<Race::PIXIE> {
 public:
  static constexpr SynergyInfo info{
      "Pixie", {{{2, "All Pixies gain 35 attack speed."}, {4, "All allies gain 30 attack speed."}}}};

 private:
  static constexpr float attackBuffsPercents[]{35, 30};

  // The steps replace each other: from the second on, pixies share the allies' 30 and no longer
  // get their 35.
  Receivers GivenTo() const override { return currentBuffStep == 0 ? Receivers::Carriers : Receivers::Allies; }
  void ApplyEffect(CharacterData& unit) override {
    // The percentage is taken off the delay. With 35 a delay of 1 becomes 0.65, which is about
    // 1.54 attacks in the time of one.
    unit.Controller().ChangeAttackDelay(unit.attackDelay -
                                        unit.attackDelay * attackBuffsPercents[currentBuffStep] / 100);
  }
};

class Brute final : public UnitSynergy<Race::BRUTE> {
 public:
  static constexpr SynergyInfo info{"Brute", {{{1, "All brutes gain +10% HP."}}}};

 private:
  static constexpr float hpBuffPercent = 10;

  // Worked out from the maximum at the time of the call, so health added earlier counts too: 1000
  // gives 100 more, 1200 gives 120.
  void ApplyEffect(CharacterData& unit) override { RaiseMaxHealth(unit, unit.maxHealth * hpBuffPercent / 100); }
};

class Fallen final : public UnitSynergy<Race::FALLEN> {
 public:
  static constexpr SynergyInfo info{"Fallen", {{{2, "All enemies have -4 armor."}, {4, "All enemies have -6 armor."}}}};

 private:
  static constexpr int reducedArmor[]{4, 6};

  Receivers GivenTo() const override { return Receivers::Enemies; }
  // Indexed and not summed, as the second step replaces the first: four fallen take 6 armor from
  // each enemy, not 10.
  void ApplyEffect(CharacterData& unit) override { unit.armor -= reducedArmor[currentBuffStep]; }
};

class DarkElf final : public UnitSynergy<Race::DARK_ELF> {
 public:
  static constexpr SynergyInfo info{
      "Dark Elf",
      {{{2, "All dark evles have 20% chance to silence enemy for 2 seconds on attack."},
        {4, "All dark evles have additional 30% chance to silence enemy for 2.5 seconds on attack."},
        {6, "All dark evles have an additional 40% chance to silence enemy for 3 seconds on attack."}}}};

 private:
  static constexpr float silenceChansBuffs[]{20, 30, 40};
  // Read by index, unlike the chances, so the highest step reached sets one duration for all
  // silences of the unit.
  static constexpr float silenceTimeBuffs[]{2, 2.5f, 3};

  void ApplyEffect(CharacterData& unit) override {
    // Each further step raises the chance left by the one before, so the order of the table is the
    // order of application.
    for (const float percent : Reached(silenceChansBuffs))
      unit.silenceChance = RaisedByRest(unit.silenceChance, percent);
    unit.silenceTime = silenceTimeBuffs[currentBuffStep];
  }
};

class Angel final : public UnitSynergy<Race::ANGEL> {
 public:
  static constexpr SynergyInfo info{"Angel", {{{3, "All angels start round with full mana."}}}};

 private:
  // Sets the mana instead of adding to it, so whatever the angel had before makes no difference.
  void ApplyEffect(CharacterData& unit) override { unit.SetCurrentMana(fullMana); }
};

class Elf final : public UnitSynergy<Race::ELF> {
 public:
  static constexpr SynergyInfo info{
      "Elf",
      {{{2, "All allies gain 30% magic resistance."}, {4, "All allies gain an additional 30% magic resistance."}}}};

 private:
  static constexpr float magicArmorBuffs[]{30, 30};

  Receivers GivenTo() const override { return Receivers::Allies; }
  void ApplyEffect(CharacterData& unit) override {
    // The two steps are equal in the table but not in effect, since the second starts from a
    // resistance the first has already changed.
    for (const float percent : Reached(magicArmorBuffs)) unit.magicResist = RaisedByRest(unit.magicResist, percent);
  }
};

/// The range goes back with the unit's other stats at round end.
class Transcended final : public UnitSynergy<Race::TRANSCENDED> {
 public:
  static constexpr SynergyInfo info{"Transcended", {{{1, "All transcended gain +1 square range."}}}};

 private:
  void ApplyEffect(CharacterData& unit) override {
    // Melee units stay melee, and RANGE5 is not stepped any further, which keeps the cast below
    // from going past it.
    if (unit.rangeType == Range::MELEE || unit.rangeType == Range::RANGE5) return;
    // Relies on the values of Range following each other in order of distance; a new one has to be
    // put in its place in that order.
    unit.rangeType = static_cast<Range>(static_cast<int>(unit.rangeType) + 1);
  }
};

// Only the races named here are registered, so a new one has to be added to the list to have any
// effect.
const RegisterSynergies<Orc, Gorgon, Human, Arachne, Fabled, Pixie, Brute, Fallen, DarkElf, Angel, Elf, Transcended>
    registration;

}  // namespace
}  // namespace game
