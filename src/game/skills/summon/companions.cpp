// Skills that call a creature to fight beside the caster.
#include "game/skills/summon/summon_skill.h"

namespace game {
namespace {

/// Summons onto a random free cell near the caster.
class CompanionSkill : public SummonSkill {
 protected:
  // The range counts cells in each direction: 3 gives a square of 7 by 7 around the caster, cut
  // off at the edge of the board.
  explicit CompanionSkill(int cellRange) : range(cellRange) {}

  // Called with the caster already facing the cell, which was free a moment before.
  virtual void CastAt(Cell cell) = 0;

 private:
  // Gathers the cells for Cast and answers false when there is no room at all.
  bool Prepare() final {
    emptyCells = FreeCellsWithin(Board(), Caster().coordPos, range);
    return !emptyCells.empty();
  }

  void Cast() final {
    // Units may have moved in since Prepare, so the cells are checked again. If all are taken by
    // now, nothing is summoned. The list is passed as a copy and stays as it was.
    const std::optional<Cell> cell = PickRandomFree(emptyCells, Board());
    if (!cell) return;
    Face(*cell);
    CastAt(*cell);
  }

  int range;
  Cells emptyCells;
};

class ReleaseScorpion final : public CompanionSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Release Scorpion", .description = "Summon a scorpion to help fight.", .cooldown = 7};

  ReleaseScorpion() : CompanionSkill(3) {}

 private:
  // One entry for each star, handed over whole to SummonCompanion.
  static constexpr PerStar<Companion> scorpion{{{300, 40}, {500, 60}, {700, 80}}};

  void CastAt(Cell cell) override {
    SummonCompanion(SummonKind::SCORPION, cell, scorpion[Star()]);
    ShowEffectAt(Above(Caster(), atHead));
    ShowEffectAt(cell, {.part = "Burrow"});
    PlaySound(SoundCode::Heal_Dark_02);
  }
};

class SummonPlant final : public CompanionSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Summon Plant",
      .description =
          "Summon a plant in a nearby space that cannot move and automatically attacks enemies and slows "
          "attack speed.",
      .cooldown = 5};

  // A smaller reach than the scorpion's: 5 by 5 cells around the caster.
  SummonPlant() : CompanionSkill(2) {}

 private:
  static constexpr PerStar<Companion> plant{{{200, 75}, {300, 125}, {400, 175}}};

  void CastAt(Cell cell) override {
    ShowEffectAt(cell);
    PlaySound(SoundCode::Heal_Dark_02);
    SummonCompanion(SummonKind::PLANT, cell, plant[Star()]);
  }
};

class SummonWurm final : public CompanionSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Summon Wurm", .description = "Summon a large wurm that can stun enemies.", .cooldown = 60};

  SummonWurm() : CompanionSkill(2) {}

 private:
  // The only companion here with a third value; the other two leave it to the default.
  static constexpr PerStar<Companion> wurm{{{1200, 175, 1.6f}, {1600, 275, 1.4f}, {2000, 375, 1.2f}}};

  void CastAt(Cell cell) override {
    ShowEffectAt(cell);
    SummonCompanion(SummonKind::WURM, cell, wurm[Star()]);
    PlaySound(SoundCode::Negative_Large_Impact_03);
  }
};

// The scorpion goes by SUMMON_IMP, so that is the value to search for when tracing its use.
const RegisterSkill<ReleaseScorpion> releaseScorpion(Skill::SUMMON_IMP);
const RegisterSkill<SummonPlant> summonPlant(Skill::SUMMON_PLANT);
const RegisterSkill<SummonWurm> summonWurm(Skill::SUMMON_WURM);

}  // namespace
}  // namespace game
