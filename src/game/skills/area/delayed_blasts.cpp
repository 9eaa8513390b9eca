// Skills that choose their cells now and hit them later.
#include <algorithm>

#include "game/skills/shapes/cells.h"
#include "game/skills/shapes/lasting_skill.h"

namespace game {
namespace {

// Fixes the cells when the skill is cast, but looks up who stands on them only when a hit falls,
// so opponents can walk out of the area or into it. ExplodingSac waits once with RunFor and
// strikes in End; the other two start a timed run with TickFor and strike in Tick.
// ForceOfTheUnknown has to charge first, and lays out its beam in CastOn.
class ExplodingSac final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Exploding Sac",
      .description = "Place an explosive sac down that deals massive damage in a large area after 3 seconds.",
      .cooldown = 10};

 private:
  static constexpr PerStar<float> damage{700, 1100, 1500};
  static constexpr int placingRange = 3;
  static constexpr int area = 6;
  static constexpr float delay = 3;

  bool Prepare() override {
    emptyCells = FreeCellsWithin(Board(), Caster().coordPos, placingRange);
    return !emptyCells.empty();
  }

  void Cast() override {
    // The cells were collected in Prepare and may have filled up since. When none is left, the
    // cast does nothing.
    const std::optional<Cell> cell = PickRandomFree(emptyCells, Board());
    if (!cell) return;
    damagedCells = SquareAround(*cell, area);
    RunFor(delay);
    ShowEffectAt(*cell);
    PlaySound(SoundCode::Neutral_Large_Cast_01);
  }

  void End() override {
    for (const UnitRef& victim : OpponentsOn(damagedCells)) DealPhysical(*victim, damage[Star()]);
  }

  Cells emptyCells;
  Cells damagedCells;
};

class TwinPulse final : public LastingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Twin Pulse",
      .description = "Unleash two delayed, but powerful blasts in a target area, heavily damaging enemies.",
      .cooldown = 10,
      .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> damagePerStrike{200, 300, 400};
  static constexpr int area = 6;
  static constexpr int blasts = 2;
  static constexpr float delay = 2;

  void Cast() override {
    const UnitRef target = PickRandomLive(skillTargets);
    if (!target) return;
    damagedCells = SquareAround(target->coordPos, area);
    // Two blasts 2 seconds apart make a run of 4 seconds. The tick at its very end counts too, so
    // the hits fall at 2 and 4 seconds.
    TickFor(blasts * delay, LastTick::Dealt, Pulse(delay));
    ShowEffectAt(target->coordPos);
    PlaySound(SoundCode::Negative_Medium_End_01);
  }

  void Tick() override {
    for (const UnitRef& victim : OpponentsOn(damagedCells)) DealMagic(*victim, damagePerStrike[Star()]);
  }

  Cells damagedCells;
};

class ForceOfTheUnknown final : public ChargedSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Force of the Unknown",
      .description = "Channel a spell that releases a huge wave of energy, heavily damaging enemies.",
      .cooldown = {12, 10, 8},
      .needs = OpponentsWithin(wholeBoard)};

  ForceOfTheUnknown() : ChargedSkill(chargeSeconds) {}

 private:
  static constexpr PerStar<float> damagePerSecond{100, 150, 200};
  static constexpr float chargeSeconds = 3;
  static constexpr float duration = 3;

  void Activate(Gamefield& board, const UnitList& allUnits) override {
    ChargedSkill::Activate(board, allUnits);
    orb = ShowEffectOn(Caster(), atFeet, {.part = "ForceOfTheUnknownOrb"});
    // The effect is attached at the feet and then moved to the muzzle, where the beam will start.
    orb->SetPosition(MuzzlePosition());
  }

  void Cast() override {
    // The orb stands for the charging alone, so it goes before the base class carries on with the
    // cast.
    EndEffect(orb);
    ChargedSkill::Cast();
  }

  void CastOn(CharacterData& target) override {
    // The beam is laid once; neither the target nor the caster bends it by moving afterwards.
    skillCells = BeamCells(Caster().coordPos, target.coordPos);
    TurnTowards(ShowEffectAt(MuzzlePosition(), {.part = "ForceOfTheUnknown"}),
                Board().GetCellPosition(target.coordPos));
    PlaySound(SoundCode::Negative_Large_Cast_01);
    TickFor(duration, LastTick::Dealt);
  }

  void Tick() override {
    // The charge scales each hit: at the middle star a Charge() of 0.5 turns 150 into 75.
    for (const UnitRef& victim : OpponentsOn(skillCells)) DealMagic(*victim, damagePerSecond[Star()] * Charge());
  }

  /// A cross at every step. Where the crosses overlap, along the middle, a cell is listed and hit again.
  static Cells BeamCells(Cell from, Cell towards) {
    const Cell step = StepTowards(from, towards);
    Cells cells;
    // Without a direction the loop below would never leave the board, and so never end.
    if (step == Cell{0}) return cells;
    // The cell is tested before it advances, so the last cross is centred one step off the board
    // and the list can hold cells outside it.
    for (Cell cell = from; !Gamefield::IsOutOfRangeBoard(cell);) {
      cell += step;
      // From {2, 2} with step {1, 0} the centres are {3, 2}, {4, 2}, {5, 2} and so on. Cell {3, 2}
      // is listed twice, {4, 2} three times: as a centre and as an arm of both neighbours.
      for (const Cell arm : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}, Cell{0, 0}}) cells.push_back(cell + arm);
    }
    // On a straight beam the first cross reaches back to the caster's cell, once. A diagonal step
    // never touches it, hence the check before erasing.
    if (const auto own = std::ranges::find(cells, from); own != cells.end()) cells.erase(own);
    return cells;
  }

  ObjectRef orb;
  Cells skillCells;
};

const RegisterSkill<ExplodingSac> explodingSac(Skill::EXPLODING_SAC);
const RegisterSkill<TwinPulse> twinPulse(Skill::TWIN_PULSE);
const RegisterSkill<ForceOfTheUnknown> forceOfTheUnknown(Skill::FORCE_OF_THE_UNKNOWN);

}  // namespace
}  // namespace game
