// Skills that give health back.
#include "game/battle/effects/effect_components.h"
#include "game/skills/shapes/lasting_skill.h"

namespace game {
namespace {

// Gives health through the caster's controller, either at once or in ticks. FirstAid and
// CoverOfSmoke only start the ticking in Cast and heal in Tick, while HealingBlast does all its
// work in Cast. Units are checked for life at the moment they are picked or healed, because they
// can fall between the start of a skill and its effect.
class FirstAid final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "First Aid", .description = "Heal all surrounding allies for a few seconds.", .cooldown = 15};

 private:
  static constexpr PerStar<float> healPoints{25, 35, 45};
  static constexpr float duration = 11;
  static constexpr int range = 2;

  void Cast() override {
    TickOnFor(duration, LastTick::Dealt);
    // The effect is given the caster's object as its target, so that it goes along when the caster
    // moves.
    ShowEffectAt(Above(Caster(), atFeet))->Get<EffectTargetMover>()->target = Controller().charObject;
    PlaySound(SoundCode::Heal_Medium_01);
  }

  void Tick() override {
    // The allies are looked up anew at each tick: one who walks into range is healed from then on,
    // and one who leaves gets no more.
    for (const UnitRef& ally : Board().GetAllAllyesInRange(Caster(), range))
      Controller().Heal(*ally, healPoints[Star()]);
    // The caster is healed apart from the allies and only while it lives. Its fall does not end
    // the healing of the others here.
    if (Caster().IsAlive()) Controller().Heal(Caster(), healPoints[Star()]);
  }
};

class HealingBlast final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Healing Blast",
                                  .description = "Heal an ally and damage all enemies near that ally.",
                                  .cooldown = 10,
                                  .needs = AlliesWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> healDamage{250, 350, 450};

  void Cast() override {
    const UnitRef ally = PickRandomLive(skillTargets);
    // Without a living ally there is neither healing nor damage, as the victim is sought around
    // the healed ally and not around the caster.
    if (!ally) return;
    Controller().Heal(*ally, healDamage[Star()]);
    ShowEffectOn(*ally);
    PlaySound(SoundCode::Heal_Medium_01);

    // Only one of them, whatever the description says.
    UnitRefs neighbours = Board().GetAllOpponentssInMeeleRange(*ally, withInvisibles);
    // The one table serves both uses, so a cast that heals 250 also deals 250. With no living
    // opponent beside the ally, the cast only heals.
    if (const UnitRef victim = PickRandomLive(neighbours)) DealMagic(*victim, healDamage[Star()]);
  }
};

class CoverOfSmoke final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Cover of Smoke",
      .description = "Disappear in a cover of smoke, becoming invisible and gaining large health regeneration.",
      .cooldown = {10, 8, 6}};

 private:
  static constexpr PerStar<float> regenerationPercents{3, 6, 9};
  static constexpr float duration = 4;

  // Tied to the running state, so there is no flag to clear: the caster is seen again as soon as
  // the skill ends or stops.
  bool MakesInvisible() const override { return IsRunning(); }

  void Cast() override {
    ShowEffectOn(Caster(), atHead);
    PlaySound(SoundCode::Negative_Wind_Cast_01);
    TickFor(duration, LastTick::Dealt);
    // Done last, when the skill already runs and the caster is invisible; earlier, its attackers
    // could still find it as a visible target.
    RedirectAttackers(Caster());
  }

  void Tick() override {
    // Stopping keeps a fallen caster from being healed and ends the invisibility with the ticks.
    if (!Caster().IsAlive()) return Stop();
    // Taken from the maximum, not from the health that is left: 3 percent of 1000 is 30 a tick,
    // however badly hurt the caster is.
    Controller().Heal(Caster(), PercentOf(Caster().maxHealth, regenerationPercents[Star()]));
  }
};

const RegisterSkill<FirstAid> firstAid(Skill::FIRST_AID);
const RegisterSkill<HealingBlast> healingBlast(Skill::HEALING_BLAST);
const RegisterSkill<CoverOfSmoke> coverOfSmoke(Skill::COVER_OF_SMOKE);

}  // namespace
}  // namespace game
