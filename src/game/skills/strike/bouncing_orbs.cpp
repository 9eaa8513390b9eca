// Skills that throw an orb from opponent to opponent.
#include "game/skills/shapes/bouncing_skill.h"
#include "game/skills/shapes/marks.h"

namespace game {
namespace {

class UnstableMagic final : public BouncingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Unstable Magic",
      .description = "Throws out an orb that bounces between enemy units, stunning and damaging them on hit.",
      .cooldown = 10,
      .needs = OpponentsWithin(3)};

 private:
  // Counts hits, the first target included: 2 means the target and one more landing.
  static constexpr PerStar<int> bounces{2, 4, 6};
  static constexpr PerStar<float> damage{50, 75, 100};
  static constexpr float stunTime = 1;

  void CastOn(CharacterData& target) override {
    StartChain(target, bounces[Star()]);
    PlaySound(SoundCode::Neutral_Small_Cute_Whoosh_05);
  }

  // Runs at each landing, before the next target is sought, so the stars are read afresh for every
  // hit.
  void Hit(CharacterData& victim) override {
    DealMagic(victim, damage[Star()]);
    Stun(victim, stunTime);
  }
};

class DebilitatingOrb final : public BouncingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Debilitating Orb",
      .description = "Launch an orb that bounces between enemies, dealing damage and slowing attack speed.",
      .cooldown = {10, 8, 6},
      .needs = OpponentsWithin(3)};

 private:
  static constexpr PerStar<int> bounces{6, 9, 12};
  static constexpr PerStar<float> damage{200, 300, 400};
  static constexpr float delayFactor = 1.65f;
  // The period of the marks, which Expire treats as their whole length.
  static constexpr float slowDuration = 2.5f;

  void CastOn(CharacterData& target) override {
    StartChain(target, bounces[Star()]);
    PlaySound(SoundCode::Heal_Medium_02);
  }

  void Hit(CharacterData& victim) override {
    DealMagic(victim, damage[Star()]);
    // Put answers true only for a new mark. A unit struck again within 2.5 seconds has its time
    // restarted but is not slowed twice, because Expire will undo the factor just once.
    if (slowed.Put(victim)) ScaleAttackDelay(victim, delayFactor);
  }

  // The marks are stepped here on every frame, whether or not a shot is flying, so slowed units
  // recover after the chain is over.
  void UpdateCooldown() override {
    BouncingSkill::UpdateCooldown();
    // The exact inverse of the change in Hit: a delay of 1 becomes 1.65 and then 1 again.
    slowed.Expire([](CharacterData& unit) { ScaleAttackDelay(unit, 1 / delayFactor); });
  }

  Marks slowed{slowDuration};
};

const RegisterSkill<UnstableMagic> unstableMagic(Skill::UNSTABLE_MAGIC);
const RegisterSkill<DebilitatingOrb> debilitatingOrb(Skill::DEBILITATING_ORB);

}  // namespace
}  // namespace game
