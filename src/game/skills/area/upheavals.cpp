// Skills that set an effect loose, whose shape and motion then decide whom it hits and how often.
#include "game/skills/shapes/lasting_skill.h"

namespace game {
namespace {

// Needs a target to be cast, but does not aim at it: the blood rises around the caster, and the
// effect's volumes decide who is hit.
class BloodEruption final : public ResumedSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Blood Eruption",
      .description = "Channel a spell that causes blood to erupt from the Blood Acolyte, damaging surrounding enemies.",
      .cooldown = 20,
      .needs = OpponentsWithin(wholeBoard, withInvisibles)};

 private:
  static constexpr PerStar<float> skillDmg{100, 150, 200};

  void CastOn(CharacterData&) override {
    // Placed in the world and not on the caster, so it stays behind if the caster moves.
    ShowEffectAt(Above(Caster(), atFeet));
    PlaySound(SoundCode::Heal_Dark_01);
  }

  void Hit(CharacterData& victim) override { DealMagic(victim, skillDmg[Star()]); }
};

// Overrides Cast itself, so no target is picked, the caster does not turn, and the ring goes out
// even if those in range have fallen since the check.
class NovaOfStones final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Nova of Stones",
      .description = "Release a ring of stone that damages enemies on the way out and on the way in.",
      .cooldown = 10,
      .needs = OpponentsWithin(2, withInvisibles)};

 private:
  static constexpr PerStar<float> skillDmg{75, 175, 275};

  void Cast() override {
    ShowEffectAt(Above(Caster(), atFeet));
    PlaySound(SoundCode::Neutral_Medium_Cast_06);
  }

  // Runs once for each touch that is reported, and nothing here remembers earlier victims. Touched
  // on the way out and again on the way in, a victim takes 75 twice at the lowest entry, 150
  // together.
  void Hit(CharacterData& victim) override { DealMagic(victim, skillDmg[Star()]); }
};

class Meteor final : public BattleSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Meteor",
      .description = "Call down a meteor after a few seconds, damaging and stunning enemies struck.",
      .cooldown = {15, 12, 9},
      .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> damage{150, 250, 350};
  static constexpr PerStar<float> stunDuration{1.4f, 1.7f, 2};

  void CastOn(CharacterData& target) override {
    // The cell is read at the cast, so the meteor does not follow a target that walks away; Hit
    // goes to whoever the effect touches there.
    ShowEffectAt(target.coordPos);
    PlaySound(SoundCode::Negative_Medium_Impact_05);
  }

  void Hit(CharacterData& victim) override {
    DealMagic(victim, damage[Star()]);
    Stun(victim, stunDuration[Star()]);
  }
};

const RegisterSkill<BloodEruption> bloodEruption(Skill::BLOOD_ERUPTION);
const RegisterSkill<NovaOfStones> novaOfStones(Skill::NOVA_OF_STONES);
const RegisterSkill<Meteor> meteor(Skill::METEOR);

}  // namespace
}  // namespace game
