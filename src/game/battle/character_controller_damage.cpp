// Damage, healing, the mana that hits give, and the battle meter's totals.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/effects/hit_components.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/battle/i_skill.h"
#include "game/battle/synergy.h"

namespace game {
namespace {

constexpr float damagePerManaDealt = 2.5f;
constexpr float damagePerManaTaken = 5;
constexpr float casterManaCap = 20;
constexpr float fighterManaCap = 10;
constexpr float takenManaCap = 50;

constexpr Color hitFlash{1, 1, 1, 0.26f};
constexpr float hitFlashSeconds = 0.14f;

int Roll() { return Random::Range(1, 101); }

SoundCode HitSound(Range range) {
  constexpr SoundCode blows[] = {SoundCode::Small_Positve_Impact_01, SoundCode::Small_Positve_Impact_04};
  if (range == Range::MELEE) return Random::Pick(blows);
  return range == Range::RANGE2 ? SoundCode::Neutral_Small_Cute_Whoosh_04 : SoundCode::Medium_Neutral_Impact_1_02_02;
}

/// The most mana that one hit gives the unit that deals it.
float ManaCap(const CharacterData& unit) {
  using enum CharacterClass;
  // Casters return before the races are asked, so race factors do not touch their cap. For the
  // rest the factors multiply: 1.5 and 2 turn 10 into 30.
  if (unit.Has(MAGICIAN) || unit.Has(CULTIST) || unit.Has(TRICKSTER)) return casterManaCap;
  float cap = fighterManaCap;
  for (const auto& race : unit.races) cap *= race->ManaCapFactor();
  return cap;
}

}  // namespace

// Resistance 10 gives 1 - 0.52 / 1.38, about 0.62, and -10 gives about 1.38. The absolute value
// keeps the divisor positive. Above 225 the factor drops below 0, so callers must cope with a
// negative result, as DealDamage does by ignoring it.
float ResistanceMultiplier(float resistance) {
  return 1 + (-0.052f * resistance) / (0.9f + 0.048f * std::abs(resistance));
}

// With 25, the rolls 1 to 25 succeed. A chance of 100 always does, and one below 1 never does.
bool RollChance(float percent) { return percent > 0 && percent >= static_cast<float>(Roll()); }

void CharacterrController::DealPlainHit() {
  if (currentData.target) DealAADamage(*currentData.target, currentData.damage);
}

// The order sets the numbers. A miss ends everything before a steel charge is spent. The critical
// bonus comes before life steal and counts for it; the steel bonus comes after both, so it is
// neither multiplied nor healed from.
void CharacterrController::DealAADamage(CharacterData& target, float physicalDmg) {
  if (!target.IsAlive()) return;
  if (IsEvadedBy(target)) return characterBar.SetMiss();

  const std::optional<float> critPercent = RollCriticalHit();
  if (critPercent) {
    if (currentData.skill) currentData.skill->OnCriticalHit();
    target.Controller().GetCrit();
    physicalDmg += PercentOf(physicalDmg, *critPercent);
  }
  if (currentData.lifeStealing > 0) {
    // Worked out before blocks and shields, so a hit that they swallow still heals. A hit of 100
    // on armor 10 leaves about 62, and 20 percent life steal heals about 12.5.
    const float afterArmor = physicalDmg * ResistanceMultiplier(static_cast<float>(target.armor));
    Heal(currentData, PercentOf(std::max(0.0f, afterArmor), currentData.lifeStealing));
  }
  if (currentData.swarmOfSteelShieldAttacksCount > 0) {
    --currentData.swarmOfSteelShieldAttacksCount;
    physicalDmg += currentData.swarmOfSteelShieldAdditionalDamage;
  }
  target.Controller().PlaySound(critPercent ? SoundCode::Harp_Attack_Impact_03 : HitSound(currentData.rangeType));
  DealPhysicalDamage(target, physicalDmg);

  // The hit may have killed the target; Afflict then spares it.
  if (currentData.Has(Race::DARK_ELF) && RollChance(currentData.silenceChance)) {
    SilenceTarget(target, currentData.silenceTime);
  }
  // The roles turn here: the target's own chance and time make the attacker a statue, and only in
  // melee.
  if (currentData.rangeType == Range::MELEE && RollChance(target.turnIntoRockChance)) {
    RockTarget(currentData, target.turnIntoRockTime);
  }
}

bool CharacterrController::IsEvadedBy(const CharacterData& target) const {
  // The cancelling roll is made only once evasion has succeeded. With 20 percent evasion and 50
  // percent cancelling, 10 percent of attacks miss.
  return RollChance(target.evasionChance) && !RollChance(currentData.evasionCancleChance);
}

std::optional<float> CharacterrController::RollCriticalHit() const {
  // Starts at the last entry, and the first success wins, so later entries take precedence and
  // bonuses never stack. With chances 10 and 20, the second applies in 20 percent of hits and the
  // first in 8. Both lists must be equally long, or at() throws.
  for (auto i = std::ssize(currentData.critChances) - 1; i >= 0; --i) {
    if (RollChance(currentData.critChances[i])) return currentData.critPercents.at(i);
  }
  return std::nullopt;
}

void CharacterrController::GetCrit() const { SceneEffectsHolder::CritEffect()->Clone(castHolder)->SetActive(true); }

void CharacterrController::DealPhysicalDamage(CharacterData& target, float physicalDmg) {
  if (!target.IsAlive()) return;
  // A negative percentage counts as 0, so it cannot weaken a hit. At 20, a hit of 100 becomes 120
  // before armor.
  const float exposure = std::max(0.0f, target.entrancingSmileBonusPhysicalDamagePercent);
  DealDamage(target, physicalDmg + PercentOf(physicalDmg, exposure), static_cast<float>(target.armor));
}

void CharacterrController::DealMagicalDamage(CharacterData& target, float skillDmg) {
  if (target.IsAlive() && !target.IsMagicImmune()) DealDamage(target, skillDmg, target.magicResist);
}

void CharacterrController::DealDamage(CharacterData& target, float damage, float resistance) {
  // Blocks and shields take the raw damage, and resistance cuts what is left. A hit of 50 on a
  // shield of 20 and armor 10 deals 30 * 0.62, about 18.7. If nothing remains, there is no flash,
  // no mana and no entry in the meter.
  damage = target.Controller().Absorb(damage) * ResistanceMultiplier(resistance);
  if (damage <= 0) return;
  // The meter takes the whole hit, even where it exceeds the health that the target had left.
  SetDpsAndHeal(damage, 0);
  target.SetCurrentHealth(target.CurrentHealth() - damage);
  target.Controller().ShowHit();
  AddManaOhHit(target, damage);
}

float CharacterrController::Absorb(float damage) {
  // A block swallows one hit of any size and is used before the shield. The last one also switches
  // off the skill.
  if (currentData.swarmOfSteelShieldBlocksCount > 0) {
    characterBar.SetBlock();
    if (--currentData.swarmOfSteelShieldBlocksCount == 0 && currentData.skill) currentData.skill->DisableSkill();
    return 0;
  }
  float& shield = currentData.unholyShieldStrenght;
  if (shield <= 0) return damage;
  const float absorbed = std::min(damage, shield);
  shield -= absorbed;
  // Reached only by the hit that uses up the shield, since later ones return above; so it bursts
  // once.
  if (shield <= 0 && unholyShield) unholyShield->MakeBlast();
  return damage - absorbed;
}

void CharacterrController::ShowHit() {
  if (auto* renderer = Body()->FindBelow<engine::ModelRenderer>()) renderer->Flash(hitFlash, hitFlashSeconds);
  // The real body is hidden while the pig stands in for it, so the pig has to show the hit. Its
  // animator is on the first child.
  if (!_pigTimer.IsTimerOn()) return;
  for (const ObjectRef& held : castHolder->Children()) {
    if (held->Name() == pigName && held->IsActive()) held->Child(0)->Get<Animator>()->SetTrigger("TakeDamage");
  }
}

// Uses the damage after resistance. A hit of 40 would give the dealer 16, which a fighter's cap
// cuts to 10, and gives the target 8. The target's cap of 50 is reached at 250 damage.
void CharacterrController::AddManaOhHit(CharacterData& target, float totalDmg) {
  currentData.SetCurrentMana(currentData.CurrentMana() + std::min(totalDmg / damagePerManaDealt, ManaCap(currentData)));
  target.SetCurrentMana(target.CurrentMana() + std::min(totalDmg / damagePerManaTaken, takenManaCap));
}

// The healing is credited to this unit, not to the one that receives it.
void CharacterrController::Heal(CharacterData& target, float health) {
  allHealing += health;
  target.SetCurrentHealth(target.CurrentHealth() + health);
}

void CharacterrController::SetDpsAndHeal(float totalDmg, float healing) {
  allBattleDMG += totalDmg;
  allHealing += healing;
  const float seconds = _battleController ? _battleController->Host().BattleSeconds() : 0;
  // The countdown is back at 0 after the time limit, when a last blow may still land.
  if (seconds > 0) dps = allBattleDMG / seconds;
}

}  // namespace game
