// Skills that weaken or drain one opponent for a while.
#include <algorithm>

#include "game/battle/effects/effect_components.h"
#include "game/skills/shapes/cells.h"
#include "game/skills/shapes/lasting_skill.h"
#include "game/skills/shapes/marks.h"

namespace game {
namespace {

// The loss of armor is applied when a mark is new and given back when it expires, so the two
// amounts must match.
class DetectWeakSpots final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Detect Weak Spots",
                                  .description = "Target enemy has reduced physical armor for a few seconds.",
                                  .cooldown = 3,
                                  .needs = OpponentsWithin(3)};

 private:
  static constexpr PerStar<int> weakPoints{15, 30, 45};
  static constexpr float duration = 20;

  void CastOn(CharacterData& target) override {
    // The effect is shown on every cast and replaces the old one, while the armor drops only for a
    // new mark. A second cast within 20 seconds therefore prolongs the curse without deepening it.
    if (weakened.Put(target, ShowEffectOn(target))) target.armor -= weakPoints[Star()];
    PlaySound(SoundCode::Positive_Large_End_02);
  }

  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    weakened.Expire([&](CharacterData& unit) { unit.armor += weakPoints[Star()]; });
  }

  Marks weakened{duration};
};

class MarkOfJustice final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Mark of Justice",
                                  .description = "Slow and deal damage-over-time to a target enemy.",
                                  .cooldown = {10, 7, 4},
                                  .needs = OpponentsWithin(4)};

 private:
  // The factor that is left, not the part taken away: at 0.4 a speed of 10 becomes 4, and dividing
  // by 0.4 brings back 10.
  static constexpr PerStar<float> speedKept{0.4f, 0.6f, 0.8f};
  static constexpr PerStar<float> skillDmg{150, 250, 350};
  static constexpr int ticks = 5;

  void CastOn(CharacterData& target) override {
    if (marked.Put(target, ShowEffectOn(target))) target.speed *= speedKept[Star()];
    PlaySound(SoundCode::Revive_03);
  }

  // The marks have the default period of one second, so each second deals one portion of damage,
  // five in all: 5 times 150 is 750 in the first column.
  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    marked.Tick([&](Marks::Mark& mark) {
      DealMagic(*mark.character, skillDmg[Star()]);
      // Casting again sets the step back to 0, which grants five more ticks from then on. The
      // fifth tick makes the step 5, restores the speed and drops the mark.
      if (++mark.step < ticks) return true;
      mark.character->speed /= speedKept[Star()];
      return false;
    });
  }

  Marks marked;
};

class Condemn final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Condemn",
                                  .description = "Curse a unit, silencing it and causing it to take damage over time.",
                                  .cooldown = 10,
                                  .needs = OpponentsWithin(wholeBoard)};

 private:
  // In seconds, and also the number of ticks, since the marks tick once a second. Changing their
  // period would part the damage from the silence and the effect.
  static constexpr PerStar<int> duration{10, 15, 20};
  static constexpr PerStar<float> damagePerSecond{60, 90, 120};

  void CastOn(CharacterData& target) override {
    const auto seconds = static_cast<float>(duration[Star()]);
    ShowEffectOn(target, atFeet, {.seconds = seconds});
    PlaySound(SoundCode::Buff_Haste_01);
    Silence(target, seconds);
    // Add, unlike Put, never reuses a mark: a second curse on the same unit runs beside the first,
    // and both deal damage.
    condemned.Add(target);
  }

  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    condemned.Tick([&](Marks::Mark& mark) {
      DealMagic(*mark.character, damagePerSecond[Star()]);
      // There is no changed value to give back here, so answering false just drops the mark.
      return ++mark.step < duration[Star()];
    });
  }

  Marks condemned;
};

class SoulExtraction final : public LastingSkill {
 public:
  static constexpr SkillInfo info{.name = "Soul Extraction",
                                  .description = "Damages one enemy and heals surrounding allies for a few seconds.",
                                  .cooldown = 7,
                                  .needs = OpponentsWithin(2)};

 private:
  static constexpr PerStar<float> damage{30, 45, 60};
  static constexpr PerStar<float> healing{30, 45, 60};
  static constexpr float duration = 5;
  static constexpr float step = 0.7f;
  static constexpr int healingRange = 2;

  void Cast() override {
    // The smallest element of an empty range is undefined, hence the return below. Among equally
    // near units the first in the list is drained.
    const UnitRefs targets = LiveTargets();
    if (targets.empty()) return;
    drained = std::ranges::min(targets, {},
                               [&](const UnitRef& unit) { return SquaredDistance(unit->coordPos, Caster().coordPos); });
    // Ticks fall at 0.7, 1.4 and so on to 4.9, seven within the 5 seconds; the eighth would be due
    // at 5.6.
    TickFor(duration, LastTick::Dealt, Pulse(step));
  }

  void Tick() override {
    if (!drained) return;
    // Only the damage, the effect and the sound need a living victim. Healing goes on after it has
    // fallen.
    if (drained->IsAlive()) {
      DealMagic(*drained, damage[Star()]);
      ShowEffectAt(Above(*drained, overHead))->Get<EffectTargetMover>()->target = drained->Controller().charObject;
      PlaySound(SoundCode::Neutral_Small_Cast_01_1);
    }
    // The range is counted from the drained unit, not from the caster, so allies must stand close
    // to the victim to be healed.
    for (const UnitRef& ally : Board().GetAllAllyesInRangeArea(Caster().isEnemy, drained->coordPos, healingRange)) {
      Controller().Heal(*ally, healing[Star()]);
    }
  }

  UnitRef drained;
};

const RegisterSkill<DetectWeakSpots> detectWeakSpots(Skill::DETECT_WEAK_SPOTS);
const RegisterSkill<MarkOfJustice> markOfJustice(Skill::MARK_OF_JUSTICE);
const RegisterSkill<Condemn> condemn(Skill::CONDEMN);
const RegisterSkill<SoulExtraction> soulExtraction(Skill::SOUL_EXTRACTION);

}  // namespace
}  // namespace game
