// Skills in which the caster runs through the farthest opponent that has a free cell behind it.
#include <algorithm>

#include "game/skills/shapes/battle_skill.h"
#include "game/skills/shapes/cells.h"

namespace game {
namespace {

// Moves the caster on the board at once and lets its model follow over several updates. Prepare
// pairs each target with the free cell behind it; Cast drops the pairs that no longer hold, takes
// the farthest and sets landingCell. While that is set, UpdateCooldown slides the model towards
// it, then clears it and calls OnDashEnded. Derived skills supply the effects and, in Hit, what
// happens to a victim.
class DashSkill : public BattleSkill {
 protected:
  /// Show the effect whose trigger volume goes with the caster.
  virtual void OnDashStarted() = 0;
  virtual void OnDashEnded() {}

 private:
  struct Dash {
    UnitRef target;
    Cell landingCell;
  };

  static constexpr float speed = 6;
  static constexpr float arrivedWithin = 0.01f;

  bool Prepare() final {
    // Pairs from an earlier attempt must not survive, since Cast would choose among them as well.
    dashes.clear();
    for (const UnitRef& target : skillTargets) {
      const Cell behind = Board().CheckIsBackCellEmpty(Caster().coordPos, target->coordPos);
      if (behind != noCell) dashes.push_back({target, behind});
    }
    return !dashes.empty();
  }

  void Cast() final {
    // Between Prepare and Cast a target may have died or another unit may have taken the cell, so
    // both are checked again.
    std::erase_if(dashes, [&](const Dash& dash) { return !IsAlive(dash.target) || !Board().IsFree(dash.landingCell); });
    if (dashes.empty()) return;
    const auto length = [&](const Dash& dash) { return SquaredDistance(dash.target->coordPos, Caster().coordPos); };
    // Squared distances order the same as real ones: offsets (3, 0) and (2, 2) give 9 and 8, so
    // the first wins. Among equals the one listed first is taken.
    landingCell = std::ranges::max(dashes, {}, length).landingCell;
    Face(*landingCell);
    // The landing cell is the caster's from here on, although its model has yet to travel there.
    Board().MoveUnit(Caster(), *landingCell);
    Caster().target = {};
    RedirectAttackers(Caster());
    OnDashStarted();
  }

  void UpdateCooldown() final {
    BattleSkill::UpdateCooldown();
    if (!landingCell) return;
    // Cleared in every update of the dash, so a target picked up on the way does not last.
    Caster().target = {};
    // A dead caster takes no more steps but still falls through to the end, so that OnDashEnded
    // can clean up.
    if (Caster().IsAlive() && !StepToLanding()) return;
    landingCell.reset();
    OnDashEnded();
  }

  /// True on arrival.
  bool StepToLanding() {
    // Hurled in mid-dash, the caster belongs on its new cell.
    if (Controller().State() == CharacterState::Stun) landingCell = Caster().coordPos;
    const Vec3 goal = Board().GetCellPosition(*landingCell);
    // At speed 6, a frame of 0.02 seconds allows a step of 0.12.
    Controller().PlaceAt(engine::MoveTowards(Controller().Position(), goal, speed * Time::Delta()));
    return glm::distance(Controller().Position(), goal) < arrivedWithin;
  }

  std::vector<Dash> dashes;
  std::optional<Cell> landingCell;  ///< While a dash runs.
};

class SlashAndDash final : public DashSkill {
 public:
  static constexpr SkillInfo info{.name = "Slash And Dash",
                                  .description = "Dash through enemies and damages them.",
                                  .cooldown = {10, 8, 6},
                                  .needs = OpponentsWithin(5)};

 private:
  static constexpr PerStar<float> skillDmg{150, 250, 350};

  void OnDashStarted() override {
    effect = ShowEffectOn(Caster());
    PlaySound(SoundCode::Positive_Large_End_02);
  }

  void OnDashEnded() override { EndEffect(effect); }
  // A battle can end in mid-dash, before OnDashEnded has taken the effect away.
  void OnBattleEnded() override { EndEffect(effect); }
  void Hit(CharacterData& victim) override { DealMagic(victim, skillDmg[Star()]); }

  ObjectRef effect;
};

class StunningLeap final : public DashSkill {
 public:
  static constexpr SkillInfo info{.name = "Stunning Leap",
                                  .description = "Dash through enemies, stunning and damaging them.",
                                  .cooldown = {12, 10, 8},
                                  .needs = OpponentsWithin(wholeBoard)};

 private:
  static constexpr PerStar<float> skillDmg{150, 250, 350};
  static constexpr float stunDuration = 2;

  // Keeps no reference to the effect, so this skill has nothing to do in OnDashEnded.
  void OnDashStarted() override {
    ShowEffectOn(Caster(), atHead);
    PlaySound(SoundCode::Positive_Large_Impact_01);
  }

  void Hit(CharacterData& victim) override {
    Stun(victim, stunDuration);
    DealMagic(victim, skillDmg[Star()]);
  }
};

const RegisterSkill<SlashAndDash> slashAndDash(Skill::SLASH_AND_DASH);
const RegisterSkill<StunningLeap> stunningLeap(Skill::STUNNING_LEAP);

}  // namespace
}  // namespace game
