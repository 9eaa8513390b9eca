// Skills that make allies cast or attack sooner.
#include "game/core/i_sound_manager.h"
#include "game/core/mm.h"
#include "game/skills/shapes/marks.h"

namespace game {
namespace {

/// An aura, from the caster's first look at an opponent until it falls.
class Knowledge final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Knowledge", .description = "All allies regenerate mana.", .needs = passive};

 private:
  static constexpr PerStar<float> manaRegen{8, 12, 20};
  static constexpr float period = 1;

  // Answers false in each case and serves only to start the aura. The running timer keeps later
  // calls from starting it a second time.
  bool CheckRangeAndMana(Gamefield&, const UnitList&) override {
    if (!manaRegenTimer.IsTimerOn()) StartAura();
    return false;
  }

  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    // Reached on each update after the caster's fall, which does no harm because EndAura finds an
    // empty list from the second call on.
    if (!Caster().IsAlive()) return EndAura();
    if (!manaRegenTimer.CheckTimeEvent(Time::Delta())) return;
    for (const UnitRef& ally : Allies()) ally->SetCurrentMana(ally->CurrentMana() + manaRegen[Star()]);
  }

  void OnBattleEnded() override { EndAura(); }

  void StartAura() {
    for (const UnitRef& ally : Allies()) {
      if (ally.Pointer() != &Caster()) aura.push_back(ShowEffectOn(*ally));
    }
    // The loop ends with its holder, so also when the caster is reset or leaves the scene.
    aura.push_back(Object::Create("Hum", Controller().castHolder));
    MM::SoundManager().PlaySound(SoundCode::Positive_Small_Loop, /*isLoop=*/true, aura.back());
    manaRegenTimer.Start(period);
  }

  void EndAura() {
    // The list is emptied before its parts are ended, so the calls from UpdateCooldown and
    // OnBattleEnded cannot end the same part twice.
    for (const ObjectRef& part : std::exchange(aura, {})) EndEffect(part);
  }

  GameTimer manaRegenTimer;
  std::vector<ObjectRef> aura;
};

class RageOfTheElders final : public BattleSkill {
 public:
  static constexpr SkillInfo info{.name = "Rage Of The Elders",
                                  .description = "Gives an ally hero increased attack speed for a few seconds.",
                                  .cooldown = 5,
                                  .needs = AlliesWithin(3)};

 private:
  static constexpr PerStar<float> delayFactor{0.7f, 0.6f, 0.5f};
  // Longer than the cooldown, so several allies can be hastened at once and each needs a mark with
  // its own end.
  static constexpr float duration = 30;

  void CastOn(CharacterData& ally) override {
    // The delay is scaled only if Put answers true, since each scaling has to be matched by one
    // undo in UpdateCooldown.
    if (hastened.Put(ally, ShowEffectOn(ally))) ScaleAttackDelay(ally, delayFactor[Star()]);
    PlaySound(SoundCode::Buff_06);
  }

  void UpdateCooldown() override {
    BattleSkill::UpdateCooldown();
    // Scaling by the inverse undoes the cast: with a factor of 0.7 a delay of 2 went to 1.4 and
    // now returns to 2. It works on the present delay instead of a saved one, so changes made by
    // others in the meantime are kept. It relies on the star being the same as at the cast.
    hastened.Expire([&](CharacterData& ally) { ScaleAttackDelay(ally, 1 / delayFactor[Star()]); });
  }

  Marks hastened{duration};
};

const RegisterSkill<Knowledge> knowledge(Skill::KNOWLEDGE);
const RegisterSkill<RageOfTheElders> rageOfTheElders(Skill::RAGE_OF_THE_ELDERS);

}  // namespace
}  // namespace game
