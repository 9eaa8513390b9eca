// What the attacks of the plant, the wurm and the crow bring with them.
#include "game/skills/shapes/lasting_skill.h"
#include "game/skills/shapes/marks.h"

namespace game {
namespace {

// Slows the target of each attack for a few pulses. LandAttack places the mark and lengthens the
// delay, and UpdateCooldown counts the mark down and takes the lengthening back.
class EmptySpaceCreepSkill final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Fatiguing Poison", .description = "Slow attack speed of target by 30.", .needs = passive};

 private:
  static constexpr float delayFactor = 1.3f;
  static constexpr int ticks = 4;

  void LandAttack() override {
    if (!IsAlive(Caster().target)) return;
    CharacterData& target = *Caster().target;
    // The delay is scaled just when Put answers true, so that one lengthening is matched by one
    // division in the sweep. The marks belong to this skill object, so the poisons of two casters
    // multiply: 1.3 times 1.3 is 1.69.
    if (poisoned.Put(target)) ScaleAttackDelay(target, delayFactor);
    Controller().DealPlainHit();
    ShowEffectOn(target, atHead);
  }

  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    if (!second.Fires()) return;
    poisoned.Sweep([](Marks::Mark& mark) {
      // Steps 1 to 3 keep the mark. Step 4 restores the delay and drops it.
      if (++mark.step < ticks) return true;
      ScaleAttackDelay(*mark.character, 1 / delayFactor);
      return false;
    });
  }

  Marks poisoned;
  Pulse second;
};

class SummonWurmCreepSkill final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Crushing Blow", .description = "25% chance per attack to stun target.", .needs = passive};

 private:
  static constexpr float stunChance = 25;
  static constexpr float stunTime = 3;

  void LandAttack() override {
    if (!IsAlive(Caster().target)) return;
    // The stun comes before the hit, while the target is known to be alive, since the hit may kill
    // it. The plain hit lands whether or not the roll succeeds.
    if (RollChance(stunChance)) {
      ShowEffectOn(*Caster().target);
      Stun(*Caster().target, stunTime);
    }
    Controller().DealPlainHit();
  }
};

/// Sets its target burning. From two stars on it splashes the target's neighbours, and with three it slows them.
class RavenEmissaryCreepSkill final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Raven Lord's Blessing",
      .description =
          "Unleash the blessing of the Raven Lord, gaining a ranged attack, increased attack damage, and "
          "additional attack modifiers.",
      .needs = passive};

 private:
  static constexpr float burnDamage = 30;
  static constexpr int ticks = 5;
  static constexpr int splashLevel = 1;
  static constexpr float splashShare = 0.5f;
  static constexpr int slowLevel = 2;
  static constexpr float delayFactor = 1.3f;
  static constexpr float fierceFlameScale = 2;

  void LandAttack() override {
    if (!Controller().IsInRunningBattle()) return;
    // Holds its own reference to the target, so the steps below go on with the same unit even if
    // the hit changes whom the caster attacks.
    if (const UnitRef target = Caster().target; target && target->characterController) {
      burning.Put(*target);
      Controller().DealPlainHit();
      const ObjectRef explosion = ShowEffectOn(*target, overHead, {.part = "GasExplosionFire"});
      if (Caster().level >= splashLevel) {
        explosion->SetLocalScale(Vec3{1});
        Splash(*target);
      }
    }
    // Used as a plain loop, as returning true keeps the marks. Each attack thus shows a flame on
    // whoever is burning, not just on the unit struck.
    burning.Sweep([&](const Marks::Mark& mark) {
      const ObjectRef flame = ShowEffectOn(*mark.character, overHead, {.part = "SpikyFireAdditiveRed"});
      if (Caster().level >= slowLevel) flame->SetLocalScale(Vec3{fierceFlameScale});
      return true;
    });
  }

  void Splash(const CharacterData& target) {
    for (const UnitRef& neighbour : Board().GetAllAllyesInRange(target, 1)) {
      // Slows on a new burn alone, so a unit enters the list once for each lengthening of its
      // delay. Burning it again while marked must not slow it further.
      if (burning.Put(*neighbour) && Caster().level == slowLevel) {
        ScaleAttackDelay(*neighbour, delayFactor);
        slowed.push_back(neighbour);
      }
      // Half of the caster's attack damage: 60 gives 30 to each neighbour.
      Controller().DealAADamage(*neighbour, Caster().damage * splashShare);
    }
  }

  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    if (!second.Fires()) return;
    burning.Sweep([&](Marks::Mark& mark) {
      // Damage comes before the count, so the fifth and last step still burns: 5 times 30 is 150
      // for a burn that is not renewed.
      DealMagic(*mark.character, burnDamage);
      if (++mark.step < ticks) return true;
      // Erasing doubles as the test of whether this unit was slowed. A unit that merely burned
      // must keep its delay, or it would end up attacking faster than before.
      if (std::erase(slowed, mark.character) > 0) ScaleAttackDelay(*mark.character, 1 / delayFactor);
      return false;
    });
  }

  Marks burning;
  UnitRefs slowed;
  Pulse second;
};

const RegisterSkill<EmptySpaceCreepSkill> emptySpaceCreepSkill(Skill::EMPTY_SPACE_CREEP_SKILL);
const RegisterSkill<SummonWurmCreepSkill> summonWurmCreepSkill(Skill::SUMMON_WURM_CREEP_SKILL);
const RegisterSkill<RavenEmissaryCreepSkill> ravenEmissaryCreepSkill(Skill::RAVEN_EMISSARY_CREEP_SKILL);

}  // namespace
}  // namespace game
