// Skills that cover cells for a while, and every second hit whoever stands there.
#include <algorithm>

#include "game/core/i_sound_manager.h"
#include "game/core/mm.h"
#include "game/skills/shapes/cells.h"
#include "game/skills/shapes/lasting_skill.h"

namespace game {
namespace {

/// A square that lies anywhere over its target.
class GroundSkill : public LastingSkill {
 protected:
  // Does the shared work of a ground skill: picks the square, shows an effect on its cells and
  // starts the ticking. A derived class calls it from CastOn and supplies Hit, which Tick then
  // calls for whoever stands on the stored cells.
  void Cover(const CharacterData& target, int side, float duration) {
    // The upper bound is left out of the draw, so with a side of 4 the corner moves by -3 to 0
    // along each axis, which keeps the target inside the square.
    const int x = Random::Range(1 - side, 1);
    const int y = Random::Range(1 - side, 1);
    coveredCells = SquareFrom(target.coordPos + Cell{x, y}, side);
    for (const Cell cell : coveredCells) ShowEffectAt(cell, {.seconds = duration});
    // OpponentsOn follows the order of the cells, so victims are hit in the reverse of the order
    // in which the effects appeared.
    std::ranges::reverse(coveredCells);
    TickFor(duration, LastTick::Lost);
  }

 private:
  void Tick() final {
    // The occupants are looked up anew on each tick, so an opponent that walks in is hit from then
    // on, and one that has left is spared.
    for (const UnitRef& victim : OpponentsOn(coveredCells)) Hit(*victim);
  }

  Cells coveredCells;
};

class StranglingMist final : public GroundSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Strangling Mist",
      .description = "Conjure a cover of mist, silencing and dealing damage over time to enemies inside the mist.",
      .cooldown = {15, 12, 9},
      .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> duration{3, 4, 5};
  static constexpr PerStar<float> damagePerSecond{75, 125, 175};
  static constexpr PerStar<int> area{4, 5, 6};
  // Longer than the second between two ticks, so the silence still holds when the next tick renews
  // it.
  static constexpr float silenceTime = 1.1f;

  void CastOn(CharacterData& target) override {
    Cover(target, area[Star()], duration[Star()]);
    PlaySound(SoundCode::Neutral_Ice_Loop);
  }

  void Hit(CharacterData& victim) override {
    Silence(victim, silenceTime);
    DealMagic(victim, damagePerSecond[Star()]);
  }
};

class PoisonedGround final : public GroundSkill {
 public:
  static constexpr SkillInfo info{.name = "Poisoned Ground",
                                  .description = "Poison the ground, dealing percentage based damage.",
                                  .cooldown = 20,
                                  .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> damagePerSecondPercents{5, 7, 9};
  static constexpr float duration = 10;
  static constexpr int area = 6;

  void CastOn(CharacterData& target) override {
    Cover(target, area, duration);
    PlaySound(SoundCode::Debuff_04);
  }

  void Hit(CharacterData& victim) override {
    // Based on maximum health, so the ticks do not weaken as the victim does: 1000 maximum health
    // and the middle entry, 7, make 70 damage a tick.
    DealMagic(victim, PercentOf(victim.maxHealth, damagePerSecondPercents[Star()]));
  }
};

/// A unit loses armor to one spill at a time, and any spill that does not cover it gives that back.
class CorrosiveSpill final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "CorrosiveSpill",
      .description =
          "Cover an area with armor-eating haze, dealing damage over time and lowering armor to affected enemies.",
      .cooldown = 10,
      .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<int> armorReduce{2, 4, 6};
  static constexpr PerStar<float> damagePerSecond{10, 20, 30};
  static constexpr float duration = 10;
  static constexpr int range = 5;

  void CastOn(CharacterData& target) override {
    coveredCells = CellsWithin(target.coordPos, range);
    ShowEffectAt(target.coordPos);
    PlaySound(SoundCode::Neutral_Ice_Loop);
    TickFor(duration, LastTick::Lost);
  }

  void Tick() override {
    // OpponentsOn would not do here, since the opponents off the cells matter too: they get their
    // armor back.
    for (const UnitRef& opponent : Opponents()) {
      if (std::ranges::count(coveredCells, opponent->coordPos) > 0) {
        Corrode(*opponent);
        DealMagic(*opponent, damagePerSecond[Star()]);
      } else {
        GiveArmorBack(*opponent);
      }
    }
  }

  void End() override {
    for (const UnitRef& opponent : Opponents()) GiveArmorBack(*opponent);
  }

  void ResetCachData() override {
    if (IsRunning()) MM::SoundManager().StopSound(SoundCode::Neutral_Ice_Loop, /*isDestroy=*/true);
  }

  void Corrode(CharacterData& unit) const {
    // The flag sits on the unit and not in the skill, so the spills of several casters share it,
    // and a second one takes nothing while it is set.
    if (std::exchange(unit.isCorrosiceSpillArmorRedused, true)) return;
    // The amount is kept with the unit because the spill that gives it back may have another star
    // level: 6 taken must come back as 6, not as 2.
    unit.corrosiveSpillArmorTaken = armorReduce[Star()];
    unit.armor -= unit.corrosiveSpillArmorTaken;
  }

  static void GiveArmorBack(CharacterData& unit) {
    if (std::exchange(unit.isCorrosiceSpillArmorRedused, false)) unit.armor += unit.corrosiveSpillArmorTaken;
  }

  Cells coveredCells;
};

const RegisterSkill<StranglingMist> stranglingMist(Skill::STRANGLING_MIST);
const RegisterSkill<PoisonedGround> poisonedGround(Skill::POISONED_GROUND);
const RegisterSkill<CorrosiveSpill> corrosiveSpill(Skill::CORROSIVE_SPILL);

}  // namespace
}  // namespace game
