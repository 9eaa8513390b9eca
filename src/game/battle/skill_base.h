// What all skills share: the gates of mana, cooldown and targets, the cast's clip, and the battle that it happens in.
// A skill is a class with a `static constexpr SkillInfo info`, and joins the game with one line beside it:
//   const RegisterSkill<Meteor> registration(Skill::METEOR);
#pragma once

#include <string>
#include <string_view>

#include "game/battle/i_skill.h"
#include "game/config/enumerators.h"
#include "game/core/game_timer.h"

namespace game {

class BattleController;
class CharacterrController;

/// Whom a skill must find to be cast. They become its `skillTargets`.
struct SkillNeeds {
  enum class Kind { Nobody, Opponents, MeleeOpponents, Allies, Never };

  Kind kind = Kind::Nobody;
  int range = 0;
  bool isAddInvisibles = false;
};

constexpr SkillNeeds OpponentsWithin(int range, bool isAddInvisibles = false) {
  return {SkillNeeds::Kind::Opponents, range, isAddInvisibles};
}
constexpr SkillNeeds MeleeOpponents(bool isAddInvisibles = false) {
  return {SkillNeeds::Kind::MeleeOpponents, 1, isAddInvisibles};
}
/// The caster counts too, and comes last.
constexpr SkillNeeds AlliesWithin(int range) { return {SkillNeeds::Kind::Allies, range}; }
/// Never cast: the skill acts from its hooks or its frame step.
inline constexpr SkillNeeds passive{SkillNeeds::Kind::Never};

/// Seconds between casts: one value, or one for each star.
struct SkillCooldown {
  constexpr SkillCooldown(float all = 0) : seconds{all, all, all} {}
  constexpr SkillCooldown(float one, float two, float three) : seconds{one, two, three} {}

  PerStar<float> seconds;
};

struct SkillInfo {
  std::string_view name;
  std::string_view description;
  SkillCooldown cooldown = {};
  SkillNeeds needs = {};
};

/// A unit under a timed effect.
struct CharacterChangedData {
  CharacterChangedData(float endTime, UnitRef unit) : character(std::move(unit)) { timer.Start(endTime); }

  GameTimer timer;
  UnitRef character;
  int step = 0;  ///< Ticks or stacks, as the skill counts them.
};

/// The name of a skill's cast clip, such as "Skill_DeadlyThrow".
std::string SkillTriggerOf(Skill type);

class SkillBase : public ISkill {
 public:
  using Factory = std::unique_ptr<SkillBase> (*)();
  static void Register(Skill type, const SkillInfo& info, Factory factory);
  /// For the factory. The unit owns the skill; the other two last for the process.
  void Bind(CharacterData& unit, const SkillInfo& info, std::string_view skillTrigger);

  const SpriteName& SpriteSkill() const final;
  std::string_view Name() const final { return _info->name; }
  std::string_view Description() const final { return _info->description; }
  float GetCooldownPercent() const override;
  float GetCooldownTime() const override;

  bool CheckCooldown() const override;
  /// Not silenced, full mana, and the skill's needs met.
  bool CheckRangeAndMana(Gamefield& board, const UnitList& allUnits) override;
  void Activate(Gamefield& board, const UnitList& allUnits) override;
  void StartSkill() override {}
  /// Restarts the cooldown.
  void SkillAction() override { ResetCooldown(); }

  void UpdateCooldown() override { _cooldownCounter += Time::Delta(); }
  void SetCooldownToMax() final;
  void ResetCooldown() final { _cooldownCounter = 0; }
  void ResetTrigger() final;
  float GetAnimationLenght() const final;

  void LandAttack() override;

 protected:
  // None of these is there yet in a skill's constructor.

  CharacterData& Caster() const { return *_characterData; }
  CharacterrController& Controller() const;
  /// The caster's star, as an index into a PerStar.
  int Star() const;
  /// The battle that the caster is in, or was in last. Throws when that is gone.
  BattleController& Battle() const;
  Gamefield& Board() const;

  /// The living, touchable opponent of `side` whose model that is; none for any other object.
  UnitRef TouchedOpponent(const ObjectRef& touched, const CharacterData& side) const;

  UnitRefs skillTargets;  ///< Found by the last readiness test; some may have fallen since.

 private:
  bool CanSpendMana() const;
  float Cooldown() const { return _info->cooldown.seconds[Star()]; }

  CharacterData* _characterData = nullptr;
  const SkillInfo* _info = nullptr;
  std::string_view _skillTrigger;
  double _cooldownCounter = 0;  ///< Seconds since the last cast.
};

template <class S>
struct RegisterSkill {
  explicit RegisterSkill(Skill type) {
    SkillBase::Register(type, S::info, []() -> std::unique_ptr<SkillBase> { return std::make_unique<S>(); });
  }
};

}  // namespace game
