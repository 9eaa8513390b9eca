// Heroes' skills that are never cast, and change their ordinary attacks instead.
#include "game/battle/character_sheet.h"
#include "game/skills/shapes/bouncing_skill.h"

namespace game {
namespace {

// Lets an attack travel on from its target. LandAttack deals the ordinary hit and starts the
// chain, and Hit then deals a weaker blow at each stop.
class GuidedArrow final : public BouncingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Guided Arrow", .description = "Attacks bounce between enemies.", .needs = passive};

 private:
  static constexpr PerStar<int> repeatsCount{3, 5, 7};
  static constexpr float damageKept = 0.7f;

  void LandAttack() override {
    Controller().DealPlainHit();
    skillDmg = Caster().damage;
    // Asked after the plain hit, which may have killed the target or ended the battle. In either
    // case the chain is given no first target.
    const bool bounces = IsAlive(Caster().target) && Controller().IsInRunningBattle();
    StartChain(bounces ? SearchNextTarget(*Caster().target) : UnitRef{}, repeatsCount[Star()]);
  }

  void Hit(CharacterData& victim) override {
    // Reduced before it is dealt, so the first bounce is already weaker: 100 damage gives 70, then
    // 49, then about 34. LandAttack puts it back to full for the next arrow.
    skillDmg *= damageKept;
    Controller().DealAADamage(victim, skillDmg);
    shot->SetPosition(victim.Controller().Aim()->Position());
  }

  float skillDmg = 0;
};

/// Changes the caster once in a battle, at its first frame step. Round end undoes that.
class TrainedSkill : public BattleSkill {
 private:
  virtual void Train() = 0;

  void UpdateCooldown() final {
    BattleSkill::UpdateCooldown();
    // The flag is set before Train is called and tested in the same step, so the lasting changes
    // that Train makes cannot pile up frame by frame.
    if (!std::exchange(isTrained, true)) Train();
  }

  bool isTrained = false;
};

class Sharpshooter final : public TrainedSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Sharpshooter", .description = "Attack faster and deal more damage.", .needs = passive};

 private:
  static constexpr PerStar<float> delayFactor{0.8f, 0.7f, 0.6f};
  static constexpr PerStar<float> increasedAttackDamagePercents{20, 30, 40};

  void Train() override {
    ScaleAttackDelay(Caster(), delayFactor[Star()]);
    // The share is taken from the damage at this moment, 50 becoming 60 with 20 percent; what is
    // added later is not raised.
    Caster().damage += PercentOf(Caster().damage, increasedAttackDamagePercents[Star()]);
  }

  void OnAttackStarted() override { ShowEffectOn(Caster()); }
};

class Eviscerate final : public TrainedSkill {
 public:
  static constexpr SkillInfo info{.name = "Eviscerate", .description = "Chance to crit on attack.", .needs = passive};

 private:
  static constexpr float critChance = 10;
  static constexpr PerStar<float> critPercents{300, 450, 600};

  void Train() override {
    // Chance and strength go into two separate lists, so they must be added together, one entry to
    // each, to stay in step.
    Caster().critChances.push_back(critChance);
    Caster().critPercents.push_back(critPercents[Star()]);
  }

  void OnCriticalHit() override { ShowEffectOn(Caster()); }
};

class PressurePoints final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Pressure Points", .description = "Burns enemy's mana away each attack.", .needs = passive};

 private:
  static constexpr PerStar<float> removeManaPoints{30, 60, 90};
  static constexpr PerStar<float> gainPoints{15, 30, 45};

  void LandAttack() override {
    if (!IsAlive(Caster().target)) return;
    CharacterData& target = *Caster().target;
    // A magic-immune target takes the plain attack damage as a physical hit, and neither loses
    // mana nor suffers the bonus.
    if (target.IsMagicImmune()) return DealPhysical(target, Caster().damage);
    ShowEffectAt(Above(target, overHead));
    // No floor is applied here: 20 mana less 30 is passed on as -10. The bonus damage below does
    // not depend on how much mana was there.
    target.SetCurrentMana(target.CurrentMana() - removeManaPoints[Star()]);
    Controller().DealAADamage(target, Caster().damage + gainPoints[Star()]);
    PlaySound(SoundCode::Fire_Swoosh_02_Fast);
  }
};

// Counts attacks in a row on one target and turns the count into attack speed. The first attack on
// a target just remembers it; the second brings the first stack.
class WarmingUp final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Warming Up",
      .description =
          "Become aware of an opponent's weaknesses with each strike, gaining stacks of attack speed when "
          "attacking the same target. Lose all stacks when switching targets.",
      .needs = passive};

 private:
  static constexpr PerStar<int> maxStacks{6, 9, 12};
  static constexpr PerStar<float> speedPerStack{0.15f, 0.2f, 0.25f};

  void LandAttack() override {
    const UnitRef target = Caster().target;
    // Stores the new target and yields the old one in a single step, so each path below leaves the
    // memory up to date.
    const UnitRef previous = std::exchange(cachedTarget, target);
    if (!previous) {
      currentStack = 0;
    } else if (target != previous) {
      // Also taken when the target is now empty, so in the branch below it equals a previous
      // target that is not, and may be dereferenced.
      SetStacks(0);
    } else if (currentStack < maxStacks[Star()] && target->characterController) {
      TurnTowards(ShowEffectOn(*target), Controller().Position());
      PlaySound(SoundCode::Neutral_Small_Cute_Whoosh_02);
      SetStacks(currentStack + 1);
    }
    Controller().DealPlainHit();
  }

  /// From the template's delay, so it overwrites what anything else has done to the caster's.
  void SetStacks(int stacks) {
    currentStack = stacks;
    // Stacks add to speed, and the delay is divided by it: 3 stacks of 0.2 make a speed of 1.6,
    // which turns a delay of 1.6 into 1.
    const float speed = 1 + speedPerStack[Star()] * static_cast<float>(stacks);
    Controller().ChangeAttackDelay(Caster().Sheet().stats.attackDelay / speed);
  }

  UnitRef cachedTarget;
  int currentStack = 0;
};

const RegisterSkill<GuidedArrow> guidedArrow(Skill::GUIDED_ARROW);
const RegisterSkill<Sharpshooter> sharpshooter(Skill::SHARPSHOOTER);
const RegisterSkill<Eviscerate> eviscerate(Skill::EVISCERATE);
const RegisterSkill<PressurePoints> pressurePoints(Skill::PRESSURE_POINTS);
const RegisterSkill<WarmingUp> warmingUp(Skill::WARMING_UP);

}  // namespace
}  // namespace game
