// Skills that put a creature in the caster's place. The caster counts as fallen until the round is over.
#include <algorithm>

#include "game/battle/battle_controller.h"
#include "game/config/config.h"
#include "game/skills/summon/summon_skill.h"

namespace game {
namespace {

// Replaces the caster with a creature that takes over its stats. Cast calls the derived skill's
// Transform only while the caster lives; Transform plays the effects and calls TakeForm, which
// starts the controller's transformation, summons the creature on the caster's cell and copies the
// stats. The creature is kept in form, so that ResetCachData can hide its scaler and take it out
// of the battle. Attackers can be passed on to the creature only after TakeForm, as it does not
// exist before.
class FormSkill : public SummonSkill {
 protected:
  /// The form has the caster's name, health, defences and totals, and through those its synergies' bonuses.
  CharacterData& TakeForm(SummonKind kind, float addedDamage, float addedHealthPercent = 0) {
    // Read before Transformation, since the caster counts as fallen from then on and the creature
    // has to start with the health of the moment of the cast.
    const float health = Caster().CurrentHealth();
    Controller().Transformation(duration);
    form = Summon(kind, Caster().coordPos);
    form->characterName = Caster().characterName;
    form->armor = Caster().armor;
    form->magicResist = Caster().magicResist;
    form->damage = Caster().damage + addedDamage;
    // The bonus raises only the ceiling. A caster at 600 of 1000 health with 20 percent added
    // gives a creature with a maximum of 1200, while 600 is still passed on as its starting
    // health.
    form->maxHealth = Caster().maxHealth + PercentOf(Caster().maxHealth, addedHealthPercent);
    form->SetStartingHealth(health);
    form->Controller().SetDpsAndHeal(Controller().GetDmg(), Controller().GetHeal());
    return *form;
  }

  virtual void Transform() = 0;

 private:
  /// Longer than any battle.
  static constexpr float duration = 60;

  void Cast() final {
    if (Caster().IsAlive()) Transform();
  }

  void ResetCachData() final {
    if (!form || !form->characterController) return;  // The match may have removed it already.
    form->Controller().scaler->SetActive(false);
    // A reset can also come when the controller has no battle, and then there is nothing to remove
    // the creature from.
    if (Controller().Battle()) Battle().RemoveCharacter(*form);
  }

  UnitRef form;
};

class FormOfTheBat final : public FormSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Form of the Bat",
      .description = "Transform into a bat, gaining a ranged attack with increased attack damage and attack speed.",
      .cooldown = Config::battleTime};

 private:
  static constexpr PerStar<float> damageForBat{50, 100, 200};
  static constexpr PerStar<float> attackSpeed{1.5f, 1.75f, 2};

  // There is no second cast to wait for.
  float GetCooldownTime() const override { return 0; }

  void Transform() override {
    ShowEffectAt(Caster().coordPos);
    PlaySound(SoundCode::Heal_Small_04_2);
    // Must come before TakeForm, which summons the creature on the caster's current cell. The
    // effect above is shown earlier still, so it marks the cell the caster leaves.
    Leap();
    CharacterData& bat = TakeForm(SummonKind::BAT, damageForBat[Star()]);
    // Dividing the delay makes the attacks faster: a delay of 1.2 with a factor of 1.5 becomes
    // 0.8.
    bat.Controller().ChangeAttackDelay(Caster().attackDelay / attackSpeed[Star()]);
    RedirectAttackers(Caster(), bat);
  }

  void Leap() {
    const Cell from = Caster().coordPos;
    const std::optional<Cell> cell = PickRandomFree({from + Ahead(), from + 2 * Ahead()}, Board());
    // With both cells ahead taken, the caster changes form where it stands.
    if (!cell) return;
    Board().MoveUnit(Caster(), *cell);
    // The board's cell and the position in the scene are set apart from each other, so both have
    // to change or the unit would be drawn away from its cell.
    Controller().PlaceAt(Board().GetCellPosition(*cell));
    RedirectAttackers(Caster());
  }

  /// Along the row, unless the caster looks straight along its column.
  Cell Ahead() const {
    constexpr float noise = 0.001f;
    // Turned back by the grid's rotation, so that x and z run along the board's rows and columns
    // however the board lies in the scene.
    const Vec3 facing = glm::inverse(Board().Grid()->Rotation()) * Controller().charObject->Forward();
    // A slanted look counts as along the row: (-0.3, 0.95) gives a step of -1 in x. The noise
    // limit keeps a tiny rounding error in x from sending a unit sideways when it looks along its
    // column.
    if (std::abs(facing.x) >= noise) return {facing.x > 0 ? 1 : -1, 0};
    return {0, facing.z > 0 ? 1 : -1};
  }
};

class RavenLordsBlessing final : public FormSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Raven Lord's Blessing",
      .description =
          "Unleash the blessing of the Raven Lord, gaining a ranged attack, increased attack damage, and "
          "additional attack modifiers."};

 private:
  static constexpr PerStar<float> crowDamage{100, 150, 200};

  void Transform() override {
    ShowEffectAt(Caster().coordPos);
    PlaySound(SoundCode::Heal_Small_04_2);
    CharacterData& crow = TakeForm(SummonKind::CROW, crowDamage[Star()]);
    // TakeForm does not copy the attack delay, so it is set here to keep the caster's pace.
    crow.Controller().ChangeAttackDelay(Caster().attackDelay);
    RedirectAttackers(Caster(), crow);
  }
};

class StoneForm final : public FormSkill {
 public:
  static constexpr SkillInfo info{
      .name = "Stone Form",
      .description =
          "Transform into her stone form, gaining percent bonus health and summoning two small stone "
          "guardians.",
      .cooldown = 60};

 private:
  static constexpr PerStar<float> healthPercents{20, 30, 40};
  // Health, then damage. The attack delay is left out, so the guardians keep that of their
  // template.
  static constexpr PerStar<Companion> guardian{{{300, 75}, {500, 125}, {700, 175}}};
  static constexpr std::size_t guardians = 2;
  static constexpr int range = 2;

  bool Prepare() override {
    emptyCells = FreeCellsWithin(Board(), Caster().coordPos, range);
    return true;
  }

  void Transform() override {
    // The cells were gathered in Prepare, and other units may have stepped on them since.
    DropTaken(emptyCells, Board());
    // The smaller of the two sizes is used because resize would otherwise fill up with default
    // cells. One free cell gives one guardian, and none gives no guardian but still the form.
    emptyCells.resize(std::min(emptyCells.size(), guardians));
    for (const Cell cell : emptyCells) SummonCompanion(SummonKind::STONE_GUARDIAN, cell, guardian[Star()]);
    ShowEffectAt(Caster().coordPos);  // On the caster it would be hidden before it was ever seen.
    PlaySound(SoundCode::Negative_Large_Impact_02);
    TakeForm(SummonKind::GOLEM, /*addedDamage=*/0, healthPercents[Star()]);
  }

  Cells emptyCells;
};

const RegisterSkill<FormOfTheBat> formOfTheBat(Skill::FORM_OF_THE_BAT);
const RegisterSkill<RavenLordsBlessing> ravenLordsBlessing(Skill::RAVEN_LORDS_BLESSING);
const RegisterSkill<StoneForm> stoneForm(Skill::STONE_FORM);

}  // namespace
}  // namespace game
