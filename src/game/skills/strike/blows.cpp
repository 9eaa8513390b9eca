// Skills that strike one opponent at once.
#include <algorithm>

#include "game/battle/effects/effect_components.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/skills/shapes/battle_skill.h"
#include "game/skills/shapes/cells.h"

namespace game {
namespace {

// The damage comes before the stun, and both are read from their tables by the caster's star, so
// the three entries of each must stay in step.
class HatefulGaze final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Hateful Gaze", .description = "Stun and damage one enemy.", .cooldown = 5, .needs = OpponentsWithin(3)};

 private:
  static constexpr PerStar<float> damage{120, 150, 180};
  static constexpr PerStar<float> stunDuration{1.5f, 2, 2.5f};

  void CastOn(CharacterData& target) override {
    ShowEffectOn(target, overHead);
    PlaySound(SoundCode::Large_Neutral_Impact_02);
    DealMagic(target, damage[Star()]);
    Stun(target, stunDuration[Star()]);
  }
};

class ConcentratedPower final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Concentrated Power",
                                  .description = "Deal massive damage to one target enemy.",
                                  .cooldown = {10, 8, 6},
                                  .needs = OpponentsWithin(3)};

 private:
  // The strongest single blow here, with no stun to go with it; the price is paid in the cooldown,
  // which falls with the stars as the damage rises.
  static constexpr PerStar<float> damage{500, 750, 1000};

  void CastOn(CharacterData& target) override {
    DealMagic(target, damage[Star()]);
    ShowEffectOn(target, atHead);
    PlaySound(SoundCode::Neutral_Medium_Cast_02);
  }
};

class Uppercut final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Uppercut",
                                  .description = "Punches target enemy into the air.",
                                  .cooldown = 5,
                                  .needs = OpponentsWithin(1)};

 private:
  // In percent of the caster's own damage, so it grows with whatever raises that: 300 percent of
  // 50 is 150.
  static constexpr PerStar<float> percentsDamage{300, 350, 400};
  static constexpr float stunDuration = 1;

  void CastOn(CharacterData& target) override {
    // The effect hangs above the target's head and is turned to face the caster.
    TurnTowards(ShowEffectAt(Above(target, overHead)), Controller().Position());
    DealPhysical(target, PercentOf(Caster().damage, percentsDamage[Star()]));
    Stun(target, stunDuration);
    PlaySound(SoundCode::Negative_Medium_Impact_03_2);
  }
};

class Hurl final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Hurl",
                                  .description = "Throw target enemy to farthest corner on chess board.",
                                  .cooldown = {10, 8, 6},
                                  .needs = MeleeOpponents()};

 private:
  static constexpr PerStar<float> skillDmg{100, 200, 300};
  static constexpr PerStar<float> stunTime{1.5f, 2, 2.5f};

  // The throw is shown first, then a corner is chosen, the target is moved there, and only then is
  // it hurt and stunned. With all four corners taken it stays where it is and takes neither damage
  // nor stun.
  void CastOn(CharacterData& target) override {
    ShowEffectOn(Caster(), atHead, {.part = "Throw"});
    PlaySound(SoundCode::Neutral_Electric_Impact_01);

    constexpr int last = Gamefield::FIELD_SIZE - 1;
    Cells corners{{0, 0}, {0, last}, {last, last}, {last, 0}};
    DropTaken(corners, Board());
    // The largest element of an empty range is undefined, so this must come before the choice.
    if (corners.empty()) return;
    // Measured from where the target stands before the move. If last is 7 and the target is at (2,
    // 1), the corners score 5, 40, 61 and 26, and it goes to (7, 7). On a tie the corner listed
    // first wins.
    const Cell corner =
        std::ranges::max(corners, {}, [&](Cell cell) { return SquaredDistance(cell, target.coordPos); });

    // The board's cell and the unit's position in the scene are set separately, and both must name
    // the same corner.
    Board().MoveUnit(target, corner);
    target.Controller().PlaceAt(Board().GetCellPosition(corner));
    ShowEffectAt(corner, {.part = "Landing"});
    // The caster lets go of the target, which may now be far out of melee reach.
    Caster().target = {};
    RedirectAttackers(target);
    DealPhysical(target, skillDmg[Star()]);
    Stun(target, stunTime[Star()]);
  }
};

class Oink final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Oink",
                                  .description = "Turn an enemy into a pig for a few seconds.",
                                  .cooldown = 10,
                                  .needs = OpponentsWithin(3)};

 private:
  // One value times the effect, the pig's switching off and the change itself; they must agree, or
  // the pig and the unit would not change back together.
  static constexpr PerStar<float> duration{4, 6, 8};

  void CastOn(CharacterData& target) override {
    ShowEffectAt(Above(target, atFeet), {.seconds = duration[Star()]});
    const ObjectRef pig = SceneEffectsHolder::PigEffect()->Clone(target.Controller().castHolder);
    // The clone gets its time and the caster's object before it is made active, so it never runs
    // with the values of the template.
    const auto autoOff = pig->Get<EffectAutoOff>();
    autoOff->time = duration[Star()];
    autoOff->transformCaster = Controller().charObject;
    pig->SetActive(true);
    PlaySound(SoundCode::Wind_Swoosh_06);
    CharacterrController::TurnTargetIntoPig(target, duration[Star()]);
  }
};

// These objects are here for their constructors, which run during static initialization; a skill
// without such a line would not be registered here.
const RegisterSkill<HatefulGaze> hatefulGaze(Skill::HATEFUL_GAZE);
const RegisterSkill<ConcentratedPower> concentratedPower(Skill::CONCENTRATED_POWER);
const RegisterSkill<Uppercut> uppercut(Skill::UPPERCUT);
const RegisterSkill<Hurl> hurl(Skill::HURL);
const RegisterSkill<Oink> oink(Skill::OINK);

}  // namespace
}  // namespace game
