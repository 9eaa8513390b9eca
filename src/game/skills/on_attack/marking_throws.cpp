// Skills that mark opponents, whom the caster's ordinary attacks then hurt more.
#include "game/battle/effects/hit_components.h"
#include "game/battle/effects/throw_axes_effect.h"
#include "game/skills/shapes/cells.h"
#include "game/skills/shapes/marks.h"

namespace game {
namespace {

// Adds a bonus to ordinary attacks on marked units. Derived skills place the marks in their own
// way, while this class lets them run out and looks them up as each attack lands.
class MarkingSkill : public BattleSkill {
 protected:
  MarkingSkill(float duration, PerStar<float> bonus) : marked(duration), bonusDamage(bonus) {}

  Marks marked;

 private:
  void UpdateCooldown() final {
    BattleSkill::UpdateCooldown();
    // Nothing has to be undone when a mark runs out, as the bonus is never stored on the unit but
    // added per attack.
    marked.Expire([](const CharacterData&) {});
  }

  void LandAttack() final {
    if (!Caster().target) return;
    CharacterData& target = *Caster().target;
    // With 50 damage and the lowest bonus of the axes, 15, a marked target takes 65 and an
    // unmarked one 50.
    Controller().DealAADamage(target, Caster().damage + (marked.Find(target) ? bonusDamage[Star()] : 0));
  }

  PerStar<float> bonusDamage;
};

class ThrowAxes final : public MarkingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Throw Axes",
      .description =
          "Throw out two axes in an ellipse that damage enemies and temporarily increases the Axe Thrower's "
          "attack damage.",
      .cooldown = 7,
      .needs = OpponentsWithin(wholeBoard)};

  // Both arguments are static constants, so they can be handed to the base before this object's
  // own part is built.
  ThrowAxes() : MarkingSkill(duration, additionalDmg) {}

 private:
  static constexpr PerStar<float> damage{120, 200, 280};
  static constexpr PerStar<float> additionalDmg{15, 30, 45};
  static constexpr float duration = 10;

  void CastOn(CharacterData& target) override {
    const auto axes = ShowEffectAt(MuzzlePosition())->Get<ThrowAxesEffect>();
    // Both axes must know their caster, target and id before StartEffect sends them off.
    for (const int id : {0, 1}) {
      const auto axe = axes->Axe(id)->Get<AxeThrowCollision>();
      axe->caster = Caster();
      axe->mainTarget = target.Controller().charObject;
      axe->id = id;
    }
    axes->StartEffect(target.Controller().Aim());
    PlaySound(SoundCode::Axe_Throwing);
  }

  void Hit(CharacterData& victim) override {
    DealPhysical(victim, damage[Star()]);
    // An existing mark is left as it is, so the 10 seconds run from the first hit, and a second
    // axe does not extend them.
    if (!marked.Find(victim)) marked.Add(victim);
  }
};

/// It slows nobody, whatever the description says.
class StrangeOoze final : public MarkingSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Strange Ooze",
      .description = "Slows down enemies and make them take increased damage from the Ooze Thrower.",
      .cooldown = 3};

  StrangeOoze() : MarkingSkill(duration, additionalDamage) {}

 private:
  static constexpr PerStar<float> additionalDamage{50, 75, 100};
  static constexpr float duration = 20;
  static constexpr int mostCells = 5;

  bool Prepare() override { return IsAlive(Caster().target); }

  void Cast() override {
    // Checked again although Prepare did so, because the target can fall between that check and
    // the clip's event.
    if (!IsAlive(Caster().target)) return;
    Face(Caster().target->coordPos);
    // Starts with the cells around the target, leaves out the caster's own, then discards random
    // ones until five at most remain. The target's own cell is not exempt from the draw.
    Cells cells = CellsWithin(Caster().target->coordPos, 1);
    std::erase(cells, Caster().coordPos);
    while (std::ssize(cells) > mostCells) cells.erase(cells.begin() + Random::Range(0, static_cast<int>(cells.size())));

    for (const UnitRef& victim : OpponentsOn(cells)) {
      // OpponentsOn also returns the magic-immune, so they are sorted out here and take no bonus
      // damage. The effects on the cells appear regardless.
      if (victim->IsMagicImmune()) continue;
      marked.Put(*victim, ShowEffectOn(*victim, atFeet, {.part = "OnUnit"}));
      PlaySound(SoundCode::Debuff_Poison_01_3);
    }
    for (const Cell cell : cells) ShowEffectAt(cell, {.part = "OnCell"});
  }
};

const RegisterSkill<ThrowAxes> throwAxes(Skill::THROW_AXES);
const RegisterSkill<StrangeOoze> strangeOoze(Skill::STRANGE_OOZE);

}  // namespace
}  // namespace game
