/*
 * Checks when a skill is cast, and how its effects fly, touch units and end. A counting skill
 * deals 1 damage for each opponent touched, so the health a dummy has lost is the number of
 * touches. Effects are built from XML at the caster's feet by `Cast`, which also starts the
 * battle, so the tests place their dummies beforehand.
 */
#include <gmock/gmock.h>

#include "game/battle/effects/effect_move_positions.h"
#include "game/battle/effects/hit_components.h"
#include "game/battle/effects/throw_axes_effect.h"
#include "game/battle/skill_base.h"
#include "support/fight_test.h"

namespace game {
namespace {

using namespace support;

/// Deals 1 damage for each touch, so that a dummy's lost health counts them.
class TouchCounter final : public SkillBase {
 public:
  static constexpr SkillInfo info{.name = "Counter", .description = "", .cooldown = 4, .needs = OpponentsWithin(2)};

  void DealDamageToChar(const ObjectRef& touched) override { DealBurstDamageToChar(touched, Caster()); }
  void DealBurstDamageToChar(const ObjectRef& touched, CharacterData& bearer) override {
    // What is touched may be no opponent of the bearer; then there is no victim and nothing is
    // counted.
    if (const UnitRef victim = TouchedOpponent(touched, bearer)) Controller().DealMagicalDamage(*victim, 1);
  }
  void SkillAction() override {
    SkillBase::SkillAction();
    ++casts;
  }

  int casts = 0;
};

class Effects : public FightTest {
 protected:
  Effects() {
    // The caster takes over the skill, and the fixture keeps a bare pointer for reading the count.
    // It stays valid while the caster keeps this skill.
    auto made = std::make_unique<TouchCounter>();
    made->Bind(caster, TouchCounter::info, "Skill_Meteor");
    skill = made.get();
    caster.skill = std::move(made);
    // Comes after the skill has been handed over, so that the timer is set with this skill in
    // place.
    caster.Controller().SetSkillTimer();
    // The caster can neither walk nor hurt anyone by itself, which leaves the touches as the
    // source of lost health.
    caster.speed = caster.damage = 0;
  }

  /// Starts the battle, and an effect of the caster's at its feet.
  template <class C>
  Handle<C> Cast(std::string_view xml) {
    fight.Start();
    const ObjectRef effect = Build(xml);
    effect->SetPosition(caster.Controller().Position());
    Handle<C> component = effect->Get<C>();
    // Not all components have a `caster` field, so the assignment is compiled just for those
    // derived from `SkillHit`.
    if constexpr (std::derived_from<C, SkillHit>) component->caster = caster;
    return component;
  }

  CharacterData& caster = fight.Own(Hero(Skill::METEOR), {3, 1});
  TouchCounter* skill;
};

TEST_F(Effects, ComeFromACastThatNeedsManaVoiceATargetAndItsCooldown) {
  CharacterData& dummy = fight.Enemy(Dummy(), {3, 7});
  const auto castsWithin = [&](float seconds) {
    // Mana is filled up each time, so when no cast follows, the lack of mana is not the reason.
    caster.SetCurrentMana(fullMana);
    fight.Run(seconds);
    return std::exchange(skill->casts, 0);
  };
  EXPECT_EQ(castsWithin(1), 0) << "nobody near";
  // Two cells from the caster, just within the skill's reach; at (3, 7) it was six away.
  fight.Board().MoveUnit(dummy, {3, 3});
  CharacterrController::SilenceTarget(caster, 2);
  EXPECT_EQ(castsWithin(2), 0) << "silenced";
  EXPECT_EQ(castsWithin(2), 1);
  EXPECT_EQ(caster.CurrentMana(), 0);
  EXPECT_EQ(castsWithin(2), 0) << "cooling down";
  EXPECT_EQ(castsWithin(4), 1);
}

TEST_F(Effects, FlyOnWhenAnArrivalGivesThemANewPointAndStopWhenTheirTargetGoes) {
  const auto mover = Build(R"(<effect-move-positions name="Shot"/>)")->Get<EffectMovePositions>();
  std::vector<long> arrivals;
  const auto note = [&] { arrivals.push_back(world.FrameCount()); };
  // The callback replaces the points and the callback while it is itself being run, and has to
  // start the effect again. The new flight ends in a plain note, so there are two arrivals.
  mover->SetPositions(std::vector{Vec3{1, 0, 0}}, [&] {
    note();
    mover->SetPositions(std::vector{Vec3{1, 0, 2}}, note);
    mover->StartEffect(false);
  });
  mover->StartEffect(false);
  RunSeconds(1);
  ASSERT_EQ(arrivals.size(), 2);
  // The second flight covers 2 units, which takes 24 frames, or one twelfth of a unit per frame.
  EXPECT_EQ(arrivals[1] - arrivals[0], 24);
  EXPECT_FALSE(mover->Owner().IsActive());

  const auto homing = Build(R"(<effect-move-positions name="Homing"/>)")->Get<EffectMovePositions>();
  const ObjectRef target = Build(R"(<object name="Target" position="9 0 0"/>)");
  homing->SetPositions(std::vector{target}, note);
  homing->StartEffect(true);
  target->Destroy(0.5f);
  RunSeconds(1);
  // When its target is destroyed under way the effect goes too, without reporting an arrival. The
  // first mover was merely switched off at its end.
  EXPECT_FALSE(homing);
  EXPECT_EQ(arrivals.size(), 2);
}

TEST_F(Effects, OfARingHitOpponentsOnTheWayOutAndIn) {
  const CharacterData& ally = fight.Own(Dummy(), {2, 1});
  const CharacterData& near = fight.Enemy(Dummy(), {3, 3});
  const CharacterData& far = fight.Enemy(Dummy(), {3, 4});
  const auto ring =
      Cast<StonesCircle>(R"(<stones-circle name="Ring"><collider kind="trigger" radius="0.6"/></stones-circle>)");
  fight.Run(2.5f);
  // The ring passes this dummy, two cells away, once going out and once coming back. The one at
  // three cells is beyond its reach, and the ally beside the caster is no opponent.
  EXPECT_EQ(HealthLost(near), 2);
  EXPECT_EQ(HealthLost(far) + HealthLost(ally), 0);
  EXPECT_FALSE(ring->Owner().IsActive());
}

TEST_F(Effects, OfAMeteorHitItsBoxOnceAfterFourSeconds) {
  const CharacterData& inside = fight.Enemy(Dummy(), {5, 3});
  const CharacterData& outside = fight.Enemy(Dummy(), {6, 1});
  Cast<MeteorMovement>(R"(<meteor-movement name="Meteor">
    <object name="Rock"><object name="Explosion"/><object name="Tail"/></object></meteor-movement>)");
  // Still short of the impact at 4 seconds.
  fight.Run(3.9f);
  EXPECT_EQ(HealthLost(inside), 0);
  fight.Run(2);
  EXPECT_EQ(HealthLost(inside), 1);
  // Three cells to the side is outside the box, though two cells along both axes, as for the other
  // dummy, is inside.
  EXPECT_EQ(HealthLost(outside), 0);
}

TEST_F(Effects, OfTwoAxesHitTheMainTargetOnceAndReturn) {
  const CharacterData& target = fight.Enemy(Dummy(), {3, 6});
  const auto axes = Cast<ThrowAxesEffect>(R"(<throw-axes-effect name="Throw" axe="L/Axe" axe2="R/Axe">
    <repeat each="L R" as="hand"><object name="{hand}" position="0 0.7 0">
      <axe-throw-collision name="Axe"><collider kind="trigger" radius="0.3"/></axe-throw-collision>
    </object></repeat></throw-axes-effect>)");
  // `Cast` fills in the caster on the component that it returns, not on children, so each axe is
  // set up by hand. Both get the same main target, which still may lose just 1.
  for (const int id : {0, 1}) {
    const auto axe = axes->Axe(id)->Get<AxeThrowCollision>();
    axe->caster = caster;
    axe->mainTarget = target.Controller().charObject;
    axe->id = id;
  }
  axes->StartEffect(target.Controller().Aim());
  fight.Run(2);
  EXPECT_EQ(HealthLost(target), 1);
  EXPECT_FALSE(axes->Axe(0)->IsActive());
  // The second axe is back at its place in the hand, where its local position is zero.
  EXPECT_LT(glm::length(axes->Axe(1)->LocalPosition()), 0.01f);
}

TEST_F(Effects, OfAShieldBurstWhenItIsUsedUp) {
  const CharacterData& attacker = fight.Enemy(Dummy(), {3, 5});
  const auto shield = Cast<UnholyShieldEffect>(R"(<unholy-shield-effect name="Shield" shield="On" blast="Blast">
    <object name="On"/><object name="Blast" active="false"/></unholy-shield-effect>)");
  // The link goes both ways: the effect knows its owner, and the owner's controller knows which
  // effect to burst.
  shield->shieldOwner = caster;
  caster.Controller().unholyShield = shield;
  caster.unholyShieldStrenght = 50;
  attacker.Controller().DealPhysicalDamage(caster, 30);
  EXPECT_EQ(HealthLost(attacker), 0);
  // The first hit left 50 - 30 = 20, and this one uses up exactly that. The shield bursts and
  // touches the attacker, while no damage gets through to the caster.
  attacker.Controller().DealPhysicalDamage(caster, 20);
  EXPECT_EQ(HealthLost(attacker), 1);
  EXPECT_EQ(HealthLost(caster), 0);
}

}  // namespace
}  // namespace game
