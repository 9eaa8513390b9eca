/*
 * Registers skills by type, makes them for units and holds the behaviour they share. MakeSkill
 * looks up the unit's skillType, builds the skill and binds it, which must happen before other
 * methods read the caster or the info. Readiness is split in two: CheckCooldown looks at the time
 * counter, while CheckRangeAndMana looks at silence, mana and targets and leaves the units it
 * found in skillTargets.
 */
#include "game/battle/skill_base.h"

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"

namespace game {
namespace {

/// Longer than any cooldown.
constexpr double longAgo = 10000;

struct Registered {
  const SkillInfo* info;
  SkillBase::Factory factory;
  std::string trigger;
};

// Static inside the function, so the table exists at its first use even when static objects in
// other files register skills, in whatever order.
std::map<Skill, Registered>& RegisteredSkills() {
  static std::map<Skill, Registered> skills;
  return skills;
}

UnitRefs FindTargets(const SkillNeeds& needs, const Gamefield& board, CharacterData& caster) {
  using enum SkillNeeds::Kind;
  if (needs.kind == Allies) {
    UnitRefs allies = board.GetAllAllyesInRange(caster, needs.range);
    // With the caster added the list is never empty, so a skill for allies needs no other unit
    // near.
    allies.emplace_back(caster);
    return allies;
  }
  if (needs.kind == MeleeOpponents) return board.GetAllOpponentssInMeeleRange(caster, needs.isAddInvisibles);
  return board.GetAllOpponentsInRange(caster, needs.range, needs.isAddInvisibles);
}

}  // namespace

std::string SkillTriggerOf(Skill type) {
  if (type == Skill::SUMMON_PLANT) return "Skill_EmptySpace";
  std::string trigger = "Skill_";
  // DEADLY_THROW is split into two words, each keeping its first letter and lowering the rest,
  // which gives "Skill_DeadlyThrow".
  for (const std::string_view word : engine::Split(NameOf(type), "_")) {
    trigger += word.front() + engine::ToLower(word.substr(1));
  }
  return trigger;
}

void SkillBase::Register(Skill type, const SkillInfo& info, Factory factory) {
  if (!RegisteredSkills().emplace(type, Registered{&info, factory, SkillTriggerOf(type)}).second) {
    throw std::logic_error("Two skills are registered as " + std::string(NameOf(type)));
  }
}

std::unique_ptr<ISkill> MakeSkill(CharacterData& unit) {
  const auto found = RegisteredSkills().find(unit.skillType);
  if (found == RegisteredSkills().end()) return nullptr;
  const Registered& registered = found->second;
  std::unique_ptr<SkillBase> skill = registered.factory();
  // The skill keeps the address of the info and a view of the trigger. The trigger stays valid
  // because a map's entries do not move and none is erased here.
  skill->Bind(unit, *registered.info, registered.trigger);
  return skill;
}

void SkillBase::Bind(CharacterData& unit, const SkillInfo& info, std::string_view skillTrigger) {
  _characterData = &unit;
  _info = &info;
  _skillTrigger = skillTrigger;
}

const SpriteName& SkillBase::SpriteSkill() const { return CharacterDataHolder::SpriteOf(Caster().skillType); }

// The share still to wait, from 1 down to 0: a cooldown of 8 with 2 seconds counted gives 6 / 8 =
// 0.75. The test avoids dividing by a cooldown of 0.
float SkillBase::GetCooldownPercent() const { return Cooldown() > 0 ? GetCooldownTime() / Cooldown() : 0; }

float SkillBase::GetCooldownTime() const { return std::max(0.0f, Cooldown() - static_cast<float>(_cooldownCounter)); }

bool SkillBase::CheckCooldown() const { return Time::Reached(_cooldownCounter, Cooldown()); }

bool SkillBase::CanSpendMana() const { return !Controller().isSilenced && Caster().CurrentMana() >= fullMana; }

bool SkillBase::CheckRangeAndMana(Gamefield& board, const UnitList&) {
  const SkillNeeds& needs = _info->needs;
  if (needs.kind == SkillNeeds::Kind::Never || !CanSpendMana()) return false;
  if (needs.kind == SkillNeeds::Kind::Nobody) return true;
  skillTargets = FindTargets(needs, board, Caster());
  return !skillTargets.empty();
}

void SkillBase::Activate(Gamefield&, const UnitList&) {
  Animator& animator = *Controller().charAnimator;
  if (animator.FindClip(_skillTrigger)) animator.SetTrigger(_skillTrigger);
}

// The counter holds time passed, not time left, so a large value makes the skill ready at once.
void SkillBase::SetCooldownToMax() { _cooldownCounter = longAgo; }

void SkillBase::ResetTrigger() { Controller().charAnimator->ResetTrigger(_skillTrigger); }

float SkillBase::GetAnimationLenght() const {
  const engine::Clip* clip = Controller().charAnimator->FindClip(_skillTrigger);
  return clip ? clip->length : 0;
}

void SkillBase::LandAttack() { Controller().DealPlainHit(); }

CharacterrController& SkillBase::Controller() const { return Caster().Controller(); }

// A level above the last star, such as a creep's 5, is held at index 2, which keeps reads of a
// PerStar in range.
int SkillBase::Star() const { return std::min(Caster().level, starCount - 1); }

BattleController& SkillBase::Battle() const { return *Controller().Battle(); }

Gamefield& SkillBase::Board() const { return Battle().Board(); }

UnitRef SkillBase::TouchedOpponent(const ObjectRef& touched, const CharacterData& side) const {
  if (!Caster().characterController || !Controller().IsInRunningBattle()) return {};
  for (const UnitPtr& unit : Battle().GetAllCharacters()) {
    if (!unit->IsCreatedObjectIdentical(touched)) continue;
    // Opponents are judged against `side`, which need not be the caster's own.
    if (unit->IsAlive() && unit->isEnemy != side.isEnemy && !unit->IsMagicImmune()) return unit;
  }
  return {};
}

}  // namespace game
