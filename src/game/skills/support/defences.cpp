// Skills that draw blows or ward them off. The controller's damage rules use up the shields and blocks.
#include "game/battle/effects/hit_components.h"
#include "game/skills/shapes/lasting_skill.h"

namespace game {
namespace {

// Changes the stats of the caster or of an ally for a while and then takes the change back. Each
// Cast writes to the unit's data and calls RunFor, and End undoes what Cast wrote. The taunted
// opponents and the shielded ally are kept as members in between, because End has to reach the
// same units that Cast chose. The values stand on the units themselves, where the damage rules
// find them.
class TauntingShout final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Taunting Shout",
      .description = "Causes all surrounding enemies to attack him and increases his armor.",
      .cooldown = 10,
      .needs = OpponentsWithin(1, withInvisibles)};

 private:
  static constexpr PerStar<float> duration{2, 3, 4};
  static constexpr PerStar<int> armor{5, 10, 15};

  void StartSkill() override { PlaySound(SoundCode::Debuff_Curse_01_3); }

  void Cast() override {
    // Kept for End, since other opponents may be near the caster by then.
    taunted = LiveTargets();
    for (const UnitRef& opponent : taunted) {
      opponent->target = Caster();
      Silence(*opponent, duration[Star()]);
    }
    // Added and later subtracted instead of saved and restored, so armor gained from elsewhere in
    // the meantime survives. A caster with 3 armor gets 8 from the first value, and End takes 5
    // off again.
    Caster().armor += armor[Star()];
    ShowEffectOn(Caster(), atHead, {.seconds = duration[Star()]});
    RunFor(duration[Star()]);
  }

  void End() override {
    if (!Caster().IsAlive()) return;
    Caster().armor -= armor[Star()];
    for (const UnitRef& opponent : taunted) {
      // An empty target leaves the opponent free to choose anew.
      if (IsAlive(opponent)) opponent->target = {};
    }
  }

  UnitRefs taunted;
};

class UnholyShield final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Unholy Shield",
      .description =
          "Shield an ally with dark energy.The barrier will explode when destroyed, damaging nearby enemies.",
      .cooldown = 12,
      .needs = AlliesWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> shield{100, 150, 200};
  static constexpr PerStar<float> damage{100, 150, 200};
  static constexpr float duration = 10;

  void Cast() override {
    shielded = PickRandomLive(skillTargets);
    // Nobody left to shield: no timer is started, and SetShield will do nothing as long as
    // shielded is empty.
    if (!shielded) return;
    // A reference to the bearer's own handle, so the assignment below changes what the bearer's
    // controller holds and not a local copy.
    Handle<UnholyShieldEffect>& effect = shielded->Controller().unholyShield;
    // A shield that still has strength is ended before its handle is overwritten, as the
    // controller would lose its hold on the old effect otherwise.
    if (effect && shielded->unholyShieldStrenght > 0) EndEffect(effect->Owner());
    effect = ShowEffectOn(*shielded)->Get<UnholyShieldEffect>();
    effect->shieldOwner = shielded;
    effect->SetShield();
    SetShield(shield[Star()], damage[Star()]);
    RunFor(duration);
    PlaySound(SoundCode::Revive_01);
  }

  void DealBurstDamageToChar(const ObjectRef& touched, CharacterData& bearer) override {
    // Whatever is not an opponent of the bearer gives an empty victim and takes no damage. The
    // amount is read from the bearer, where SetShield put it.
    const UnitRef victim = TouchedOpponent(touched, bearer);
    if (victim) bearer.Controller().DealMagicalDamage(*victim, bearer.unholyShieldExplosionDamage);
  }

  void End() override { SetShield(0, 0); }
  // Clears the shield at a reset too, in case the reset comes before End.
  void ResetCachData() override { SetShield(0, 0); }

  void SetShield(float strength, float explosionDamage) const {
    if (!shielded) return;
    shielded->unholyShieldStrenght = strength;
    shielded->unholyShieldExplosionDamage = explosionDamage;
  }

  UnitRef shielded;
};

class SwarmOfSteel final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Swarm of Steel",
      .description = "Gain a protective barrier that both prevents damage and increases attack damage.",
      .cooldown = 6};

 private:
  static constexpr PerStar<int> blockCount{4, 6, 8};
  static constexpr PerStar<int> attacksCount{4, 6, 8};
  static constexpr PerStar<float> additionalDamage{40, 60, 80};
  static constexpr float duration = 6;

  void Cast() override {
    if (!Caster().IsAlive()) return;
    SetBarrier(blockCount[Star()], attacksCount[Star()], additionalDamage[Star()]);
    RunFor(duration);
    ShowEffectOn(Caster());
    PlaySound(SoundCode::Neutral_Medium_Cast_05);
  }

  void End() override { SetBarrier(0, 0, 0); }
  /// The barrier takes all else that is shown on the caster with it.
  void DisableSkill() override { Controller().castHolder->DestroyChildren(); }

  // Sets the three values instead of adding to them, so a new cast refills the barrier: with one
  // block left, a cast worth four gives four and not five. Zeros take away whatever was not used
  // up.
  void SetBarrier(int blocks, int attacks, float bonus) const {
    Caster().swarmOfSteelShieldBlocksCount = blocks;
    Caster().swarmOfSteelShieldAttacksCount = attacks;
    Caster().swarmOfSteelShieldAdditionalDamage = bonus;
  }
};

const RegisterSkill<TauntingShout> tauntingShout(Skill::TAUNTING_SHOUT);
const RegisterSkill<UnholyShield> unholyShield(Skill::UNHOLY_SHIELD);
const RegisterSkill<SwarmOfSteel> swarmOfSteel(Skill::SWARM_OF_STEEL);

}  // namespace
}  // namespace game
