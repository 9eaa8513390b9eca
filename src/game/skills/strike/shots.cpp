// Skills that shoot: after one opponent, or through all in a line.
#include "game/skills/shapes/lasting_skill.h"

namespace game {
namespace {

class DeadlyThrow final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Deadly Throw",
                                  .description = "Throw a dagger that damages and stuns the enemy for 0.1 seconds.",
                                  .cooldown = 5,
                                  .needs = OpponentsWithin(4)};

 private:
  static constexpr PerStar<float> skillDmg{300, 500, 700};
  static constexpr float stunTime = 0.1f;

  // The cast only sends the dagger off; damage and stun wait in Hit.
  void CastOn(CharacterData& target) override {
    ShootAt(target);
    PlaySound(SoundCode::Neutral_Medium_Whoosh_01);
  }

  void Hit(CharacterData& victim) override {
    DealMagic(victim, skillDmg[Star()]);
    Stun(victim, stunTime);
  }
};

class Strafe final : public LastingSkill {
 public:
  static constexpr SkillInfo info{.name = "Strafe",
                                  .description = "Fires three arrows that damage enemies.",
                                  .cooldown = {8, 6, 4},
                                  .needs = OpponentsWithin(4)};

 private:
  static constexpr PerStar<float> damage{250, 350, 450};
  static constexpr int arrows = 3;
  static constexpr float interval = 0.5f;

  // The run lasts (3 + 1) * 0.5 = 2 seconds, with arrows at about 0.5, 1 and 1.5. The spare
  // interval leaves room for the third arrow, as dropped overshoot can only make ticks later. For
  // the same reason a fourth is not due before the end, and there it is lost.
  void Cast() override { TickFor((arrows + 1) * interval, LastTick::Lost, Pulse(interval, Pulse::Excess::Dropped)); }

  void Tick() override {
    // Chosen anew for every arrow, so the three may go to different opponents. With nobody to
    // shoot at, that arrow is skipped and the run goes on.
    const UnitRef target = FaceRandomLiveTarget();
    if (!target) return;
    ShootAt(*target);
    PlaySound(SoundCode::Neutral_Large_Whoosh_01_x3);
  }

  void Hit(CharacterData& victim) override { DealMagic(victim, damage[Star()]); }
};

// The cast is resumed if crowd control cuts it short. Once CastOn has started the aiming, the
// timer runs on even through a stun.
class PerfectShot final : public ResumedSkill {
 public:
  static constexpr SkillInfo info{.name = "Perfect Shots",
                                  .description = "Take aim for 1 second and deal large damage to a single enemy.",
                                  .cooldown = 10,
                                  .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> skillDmg{400, 600, 800};
  static constexpr float aimSeconds = 1;

  void CastOn(CharacterData& target) override {
    ShowEffectOn(target);
    PlaySound(SoundCode::Debuff_Curse_01_1);
    // End takes no arguments, so the target is kept here. A new cast replaces both it and the
    // running second.
    skillTarget = target;
    RunFor(aimSeconds);
  }

  void End() override {
    // Either of them may have fallen during the second of aiming, and then nothing is dealt.
    if (IsAlive(skillTarget) && Caster().IsAlive()) DealMagic(*skillTarget, skillDmg[Star()]);
  }

  UnitRef skillTarget;
};

class OrbOfDeformation final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Orb Of Deformation",
                                  .description = "Damages enemies in a thick line.",
                                  .cooldown = {5, 4, 3},
                                  .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> skillDmg{150, 200, 250};

  void CastOn(CharacterData& target) override {
    // The line starts above the caster's head rather than at the muzzle, and each unit hit takes
    // the full damage.
    ShootThrough(target, Above(Caster(), atHead));
    PlaySound(SoundCode::Heal_Medium_02);
  }

  void Hit(CharacterData& victim) override { DealMagic(victim, skillDmg[Star()]); }
};

class PiercingShot final : public ChargedSkill {
 public:
  static constexpr SkillInfo info{.name = "Piercing Shot",
                                  .description = "Damages enemies in a thick line.",
                                  .cooldown = 10,
                                  .needs = OpponentsWithin(wholeBoard)};

  // The constant is static, so it can be handed to the base before this object's own members
  // exist.
  PiercingShot() : ChargedSkill(chargeSeconds) {}

 private:
  static constexpr PerStar<float> skillDmg{400, 600, 800};
  static constexpr float chargeSeconds = 1;

  void Activate(Gamefield& board, const UnitList& allUnits) override {
    // The base starts the charge from zero here, at the same moment as the drawing is shown.
    ChargedSkill::Activate(board, allUnits);
    ShowEffectOn(Caster(), atFeet, {.part = "Draw"});
  }

  // Reached by a full charge and an early release alike; the shot is the same, and only the damage
  // in Hit tells them apart.
  void CastOn(CharacterData& target) override {
    ShootThrough(target, MuzzlePosition());
    PlaySound(SoundCode::Heal_Medium_02);
  }

  // The charge is fixed at release, before the shot leaves, so flight time adds nothing. Released
  // after 0.5 of 1 second, 400 becomes 200; holding for longer than a second gives no more than
  // 400.
  void Hit(CharacterData& victim) override { DealMagic(victim, skillDmg[Star()] * Charge()); }
};

const RegisterSkill<DeadlyThrow> deadlyThrow(Skill::DEADLY_THROW);
const RegisterSkill<Strafe> strafe(Skill::STRAFE);
const RegisterSkill<PerfectShot> perfectShot(Skill::PERFECT_SHOT);
const RegisterSkill<OrbOfDeformation> orbOfDeformation(Skill::ORB_OF_DEFORMATION);
const RegisterSkill<PiercingShot> piercingShot(Skill::PIERCING_SHOT);

}  // namespace
}  // namespace game
