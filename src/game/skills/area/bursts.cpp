// Skills that hit all around the caster at once.
#include "game/skills/shapes/battle_skill.h"
#include "game/skills/shapes/cells.h"

namespace game {
namespace {

// Deals the whole effect of a skill in a single Cast, with amounts looked up by the caster's star.
// Three of the skills name their range in info.needs and work through the targets found for it;
// GaeasRage states no needs and looks for opponents on its own cells at the moment of the cast.
// SoulRelease also has a Prepare, since its needs bring in allies and the opponents must be added.
class FanOfShadows final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Fan Of Shadows",
                                  .description = "Damages all surrounding enemies.",
                                  .cooldown = 6,
                                  .needs = OpponentsWithin(2, withInvisibles)};

 private:
  static constexpr PerStar<float> skillDmg{200, 300, 400};

  void Cast() override {
    for (const UnitRef& target : LiveTargets()) DealMagic(*target, skillDmg[Star()]);
    ShowEffectOn(Caster(), atHead);
    PlaySound(SoundCode::Negative_Medium_Impact_05);
  }
};

class ReleaseAcid final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Release Acid",
                                  .description = "Damages all surrounding enemies.",
                                  .cooldown = {6, 5, 4},
                                  .needs = OpponentsWithin(1, withInvisibles)};

 private:
  static constexpr PerStar<float> damage{150, 200, 250};

  void Cast() override {
    ShowEffectAt(Above(Caster(), atHead));
    PlaySound(SoundCode::Debuff_04);
    for (const UnitRef& target : LiveTargets()) DealMagic(*target, damage[Star()]);
  }
};

class SoulRelease final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Soul Release",
      .description = "Release souls of the dead, healing nearby allies and damaging enemies.",
      .cooldown = 5,
      .needs = AlliesWithin(2)};

 private:
  // One table serves both sides: at the middle star an ally is healed by 150 and an opponent takes
  // 150.
  static constexpr PerStar<float> healDamage{100, 150, 200};

  bool Prepare() override {
    // Uses the range from info.needs, so allies and opponents are gathered within the same
    // distance of 2.
    const UnitRefs opponents = Board().GetAllOpponentsInRange(Caster(), info.needs.range, withInvisibles);
    // Inserts ahead of the last element: {ally, caster} with opponents {a, b} becomes {ally, a, b,
    // caster}. The list must hold at least the caster, because an empty one has no end() - 1.
    skillTargets.insert(skillTargets.end() - 1, opponents.begin(), opponents.end());  // The caster stays last.
    return true;
  }

  void Cast() override {
    if (!Caster().IsAlive()) return;
    for (const UnitRef& target : LiveTargets()) {
      // Compares the two flags instead of testing one, so the skill works the same for a caster of
      // either side.
      if (target->isEnemy == Caster().isEnemy) {
        Controller().Heal(*target, healDamage[Star()]);
      } else {
        DealMagic(*target, healDamage[Star()]);
      }
    }
    ShowEffectOn(Caster(), atFeet, {.part = "SoulRelease"});
    PlaySound(SoundCode::Negative_Large_Impact_02);
    // Goes through skillTargets and not LiveTargets, so a target that this very cast has killed
    // still shows its effect. The reference and the controller are checked because either may be
    // gone by now.
    for (const UnitRef& target : skillTargets) {
      if (target && target->characterController) ShowEffectOn(*target, atFeet, {.part = "SoulReleaseSingle"});
    }
  }
};

class GaeasRage final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Gaea's Rage",
      .description = "Call a giant earthquake that stuns and damages enemies in a large radius.",
      .cooldown = 30};

 private:
  static constexpr PerStar<float> damage{150, 250, 350};
  static constexpr PerStar<float> stun{2, 2.5f, 3};
  static constexpr PerStar<int> area{5, 7, 8};
  static constexpr float cracksHeight = 0.3f;

  void Cast() override {
    // The same cells decide who is hit and where the ground cracks, so the picture matches the
    // area. Cracks appear on empty cells too.
    const Cells cells = SquareAround(Caster().coordPos, area[Star()]);
    for (const UnitRef& victim : OpponentsOn(cells)) {
      Stun(*victim, stun[Star()]);
      DealMagic(*victim, damage[Star()]);
    }
    ShowEffectAt(Above(Caster(), atFeet), {.part = "Earthquake"});
    for (const Cell cell : cells) {
      ShowEffectAt(Board().GetCellPosition(cell) + Vec3{0, cracksHeight, 0}, {.part = "Cracks"});
    }
    PlaySound(SoundCode::Negative_Large_Impact_03);
  }
};

// These constants are not used by name; constructing them at start-up registers each class under
// its Skill value.
const RegisterSkill<FanOfShadows> fanOfShadows(Skill::FAN_OF_SHADOWS);
const RegisterSkill<ReleaseAcid> releaseAcid(Skill::RELEASE_ACID);
const RegisterSkill<SoulRelease> soulRelease(Skill::SOUL_RELEASE);
const RegisterSkill<GaeasRage> gaeasRage(Skill::GAEAS_RAGE);

}  // namespace
}  // namespace game
