// Skills that go with the caster for a while, and act on whoever is near it.
#include "game/battle/effects/visual_animators.h"
#include "game/skills/shapes/lasting_skill.h"
#include "game/skills/shapes/marks.h"

namespace game {
namespace {

// Strikes one random neighbour at a time for as long as the stance lasts. Cast shows the effect
// and starts the pulse, Tick chooses and hits a victim, and End takes the effect away.
class DefensiveStance final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Defensive Stance",
      .description =
          "Periodically hits and stuns and damages nearby enemy. Targets chosen randomly if multiple targets "
          "are in range.",
      .cooldown = {12, 10, 8},
      .needs = OpponentsWithin(1)};

 private:
  static constexpr PerStar<float> skillDmg{50, 75, 100};
  static constexpr float duration = 5;
  static constexpr float strikePeriod = 0.7f;
  static constexpr float stunTime = 0.1f;
  static constexpr float blastSeconds = 0.65f;

  void Cast() override {
    stance = ShowEffectOn(Caster(), atHead);
    PlaySound(SoundCode::Heal_Medium_04_2);
    // Seven periods of 0.7 seconds at most fit into the 5 seconds, the seventh ending at 4.9.
    TickFor(duration, LastTick::Dealt, Pulse(strikePeriod, Pulse::Excess::Dropped));
  }

  void Tick() override {
    if (!Caster().IsAlive()) return Stop();
    // The list is filled again before each strike, since units move and fall meanwhile.
    // FaceRandomLiveTarget picks from this same list, so without the refill the stance would go on
    // striking those gathered earlier.
    skillTargets = Board().GetAllOpponentsInRange(Caster(), info.needs.range);
    const UnitRef target = FaceRandomLiveTarget();
    if (!target) return;
    DealMagic(*target, skillDmg[Star()]);
    Stun(*target, stunTime);
    // The effect may be gone before the stance ends, hence the test. The damage and the stun do
    // not depend on it.
    if (stance) stance->Get<DefensiveStanceEffect>()->StartBlast(target->Controller().charObject, blastSeconds);
  }

  void End() override { EndEffect(stance); }

  ObjectRef stance;
};

class SwirlingBlade final : public LastingSkill {
 public:
  static constexpr SkillInfo info{.name = "Swirling Blade",
                                  .description = "Magic immune and damages all surrounding enemies for duration.",
                                  .cooldown = 12,
                                  .needs = OpponentsWithin(1)};

 private:
  static constexpr PerStar<float> damage{50, 100, 150};
  static constexpr float duration = 5;

  // Derived from the running state, so there is no flag to clear: the immunity ends together with
  // the ticking, however that ends.
  bool MakesMagicImmune() const override { return IsRunning(); }

  void Cast() override {
    ShowEffectOn(Caster(), atHead);
    PlaySound(SoundCode::Neutral_Electric_Storm_Loop);
    TickFor(duration, LastTick::Dealt);
  }

  void Tick() override {
    if (!Caster().IsAlive()) return Stop();
    // Unlike the stance above, this hits everyone in reach on each tick, and the invisible as
    // well.
    for (const UnitRef& victim : Board().GetAllOpponentsInRange(Caster(), info.needs.range, withInvisibles)) {
      DealMagic(*victim, damage[Star()]);
    }
  }
};

class EntrancingSmile final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Entrancing Smile",
      .description =
          "Flash a beautiful smile, causing any enemy units facing the Alluring Huntress to have their "
          "attack speed slowed. If 2 seconds of total time is spent looking at the Alluring Huntress while "
          "Entracing Smile is active, that unit is stunned and takes bonus physical damage.",
      .cooldown = 20};

 private:
  static constexpr PerStar<float> duration{4, 5, 6};
  static constexpr PerStar<int> radius{3, 4, 5};
  static constexpr PerStar<float> stunDuration{2, 3, 4};
  /// Below 1: whatever the description says, the entranced attack faster.
  static constexpr float delayFactor = 0.7f;
  static constexpr float physicalDamagePercent = 30;
  static constexpr float frontCosine = 0.75f;
  static constexpr int ticksToStun = 2;

  void Cast() override {
    TickFor(duration[Star()], LastTick::Lost);
    // Marks those in front at once instead of at the first tick, so their count towards the stun
    // starts with the cast.
    Smile();
    ShowEffectOn(Caster(), atHead, {.seconds = duration[Star()]});
    PlaySound(SoundCode::Postive_Small_End_04);
  }

  void Tick() override {
    if (Caster().IsAlive()) return Smile();
    ReleaseAll();
  }

  void End() override {
    // The list is emptied while its old contents are walked through, so a second End finds nothing
    // to reset. A unit may be in it twice, which does no harm, as the bonus is set to 0 and not
    // subtracted.
    for (const UnitRef& unit : std::exchange(stunned, {})) {
      if (IsAlive(unit)) unit->entrancingSmileBonusPhysicalDamagePercent = 0;
    }
    ReleaseAll();
  }

  // Brings the marks up to date with who stands in front now. A mark stands for one shortened
  // attack delay, so the two must be made and undone together.
  void Smile() {
    for (const UnitRef& unit : Board().GetAllOpponentsInRange(Caster(), radius[Star()], withInvisibles)) {
      Marks::Mark* mark = entranced.Find(*unit);
      if (!IsInFront(*unit)) {
        // Undone just for a marked unit; dividing for one that was not sped up would slow it.
        // Losing the mark also loses its count, so a unit that comes back in front starts afresh.
        if (mark) ScaleAttackDelay(*unit, 1 / delayFactor);
        entranced.Remove(*unit);
      } else if (!mark) {
        entranced.Add(*unit);
        ScaleAttackDelay(*unit, delayFactor);
      } else if (++mark->step == ticksToStun) {
        stunned.push_back(unit);
        Stun(*unit, stunDuration[Star()]);
        unit->entrancingSmileBonusPhysicalDamagePercent = physicalDamagePercent;
      }
    }
  }

  // Tests where the unit stands relative to the caster's facing; the unit's own facing is not
  // read. A cosine of 0.75 is about 41 degrees to either side.
  bool IsInFront(const CharacterData& unit) const {
    const Vec3 offset = unit.Controller().Position() - Controller().Position();
    const float ahead = glm::dot(offset, Controller().charObject->Forward());
    // Multiplying by the length avoids a division by zero when both share a position, and the
    // first test turns that case down. At a distance of 4, the unit must be at least 3 ahead.
    return ahead > 0 && ahead >= frontCosine * glm::length(offset);
  }

  void ReleaseAll() {
    // Returning false drops the mark, so calling this again, as End may do after Tick, cannot
    // lengthen a delay twice.
    entranced.Sweep([](const Marks::Mark& mark) {
      ScaleAttackDelay(*mark.character, 1 / delayFactor);
      return false;
    });
  }

  Marks entranced;
  UnitRefs stunned;
};

const RegisterSkill<DefensiveStance> defensiveStance(Skill::DEFENSIVE_STANCE);
const RegisterSkill<SwirlingBlade> swirlingBlade(Skill::SWIRLING_BLADE);
const RegisterSkill<EntrancingSmile> entrancingSmile(Skill::ENTRANCING_SMILE);

}  // namespace
}  // namespace game
