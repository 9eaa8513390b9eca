/*
 * One table drives how a unit strikes: an attack kind maps to the way its hit lands and to the
 * animator triggers that may start it. AttackBase borrows the trigger names from that table, and
 * the free functions answer from the same entry. Reach is separate: RangeRuleOf hands out shared
 * rules without state, which compare two cells.
 */
#include "game/battle/attack_kinds.h"

#include <map>

#include "engine/animation/animator.h"
#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"

namespace game {
namespace {

// A kind has exactly one of these, so at most one of Splashes, Shoots and Slashes is true for it.
// CREEP_RANGED_SPLASH splashes and therefore does not count as shooting.
enum class Hit { Plain, Slash, Shot, Splash };

struct AttackKind {
  Hit hit;
  std::vector<std::string_view> triggers;
};

const AttackKind& KindOf(Attack kind) {
  using enum Attack;
  // Built on first use and never changed, so references and spans into it stay valid while the
  // program runs. A kind without an entry makes `at` throw.
  static const std::map<Attack, AttackKind> kinds{
      {ARCHER, {Hit::Shot, {"Archer Attack"}}},
      {CROSSBOW, {Hit::Shot, {"Crossbow Attack"}}},
      {ONE_HAND_LEFT, {Hit::Slash, {"Melee Left Attack 01"}}},
      {ONE_HAND_RIGHT, {Hit::Slash, {"Melee Right Attack 01", "Melee Right Attack 02", "Melee Right Attack 03"}}},
      {TWO_HANDS,
       {Hit::Slash,
        {"Melee Left Attack 01", "Melee Right Attack 01", "Melee Right Attack 02", "Melee Right Attack 03"}}},
      {DOUBLE_HAND, {Hit::Slash, {"TH Sword Melee Attack 01", "TH Sword Melee Attack 02"}}},
      {WIZARD, {Hit::Shot, {"Projectile Right Attack 01"}}},
      {CREEP_MELEE, {Hit::Plain, {"Melee Attack 01", "Melee Attack 02"}}},
      {CREEP_MELEE_SPLASH, {Hit::Splash, {"Slash Attack 01", "Slash Attack 02"}}},
      {CREEP_RANGED, {Hit::Shot, {"Range Attack"}}},
      {CREEP_RANGED_SPLASH, {Hit::Splash, {"Range Attack"}}},
      {CREEP_MELEE_BITE, {Hit::Plain, {"Bite Attack"}}},
      {PUNCH_BOTH_HANDS, {Hit::Slash, {"Left Punch Attack", "Right Punch Attack"}}},
  };
  return kinds.at(kind);
}

class AttackBase final : public IAtack {
 public:
  AttackBase(Attack kind, Handle<Animator> animator)
      : _attackTriggers(AttackTriggers(kind)), _animator(std::move(animator)) {}

  void Atack() override { _animator->SetTrigger(Random::Pick(_attackTriggers)); }

  void ResetTrigger() override {
    // Which trigger was picked is not remembered, so all of the kind's triggers are reset.
    for (const std::string_view trigger : _attackTriggers) _animator->ResetTrigger(trigger);
  }

  void DealSplashDamage(CharacterData& attacker) override {
    constexpr float share = 0.5f;
    CharacterrController& controller = attacker.Controller();
    if (!controller.Battle()) return;
    for (const UnitRef& target : controller.Battle()->Board().GetAllTargetsForSplashDamage(attacker)) {
      controller.DealAADamage(*target, attacker.damage * share);
    }
  }

 private:
  std::span<const std::string_view> _attackTriggers;
  Handle<Animator> _animator;
};

class Melee final : public IRange {
 public:
  bool CheckAttackPossibility(Cell playerPos, Cell target) const override {
    const Cell apart = glm::abs(target - playerPos);
    // A neighbour at (1, 0) sums to 1 and is in reach. A diagonal one at (1, 1) sums to 2 and is
    // not, nor is the unit's own cell with 0.
    return apart.x + apart.y == 1;
  }
};

template <int radius>
class SquareRange final : public IRange {
 public:
  bool CheckAttackPossibility(Cell playerPos, Cell target) const override {
    const Cell apart = glm::abs(target - playerPos);
    // Each axis is tested alone, which makes a square: with radius 2, (2, 2) is in reach and (3,
    // 0) is not.
    return apart.x <= radius && apart.y <= radius;
  }
};

constexpr Melee melee;
constexpr SquareRange<2> range2;
constexpr SquareRange<3> range3;
constexpr SquareRange<4> range4;
constexpr SquareRange<5> range5;
// Indexed by the number of the Range value, so the order here must follow that enum. An index of 5
// or more throws in RangeRuleOf.
constexpr std::array<const IRange*, 5> rangeRules{&melee, &range2, &range3, &range4, &range5};

}  // namespace

std::unique_ptr<IAtack> MakeAtack(Attack kind, Handle<Animator> animator) {
  return std::make_unique<AttackBase>(kind, std::move(animator));
}

std::span<const std::string_view> AttackTriggers(Attack kind) { return KindOf(kind).triggers; }
bool Splashes(Attack kind) { return KindOf(kind).hit == Hit::Splash; }
bool Shoots(Attack kind) { return KindOf(kind).hit == Hit::Shot; }
bool Slashes(Attack kind) { return KindOf(kind).hit == Hit::Slash; }

const IRange& RangeRuleOf(Range kind) { return *rangeRules.at(static_cast<std::size_t>(kind)); }

}  // namespace game
