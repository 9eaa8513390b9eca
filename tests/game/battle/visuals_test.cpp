// The parts of effects that decide nothing: they show, place and hide themselves on time.
#include <gmock/gmock.h>

#include "game/battle/character_controller.h"
#include "game/battle/effects/effect_components.h"
#include "game/battle/effects/visual_animators.h"
#include "support/world_test.h"

namespace game {
namespace {

using Visuals = support::WorldTest;

TEST_F(Visuals, SwitchThemselvesOffAFullTimeAfterEachSwitchOn) {
  const ObjectRef flash = Build(R"(<object name="Flash"><effect-auto-off/></object>)");
  // The effect lasts two seconds. Switching it off and on after 1.5 s must start the count afresh;
  // if the old count went on, the flash would be gone 0.5 s later and not last the 1.9 s below.
  RunSeconds(1.5f);
  flash->SetActive(false);
  flash->SetActive(true);
  RunSeconds(1.9f);
  EXPECT_TRUE(flash->IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(flash->IsActive());
}

TEST_F(Visuals, OfAPigKeepFacingTheCaster) {
  const ObjectRef caster = Build(R"(<object name="Caster" position="4 0 3"/>)");
  const ObjectRef pig = Build(R"(<object name="Pig"><effect-auto-off/></object>)");
  const ObjectRef other = Build(R"(<object name="Other"><effect-auto-off/></object>)");
  // The name alone makes the difference: both effects have the same component and caster, but only
  // the one called pigName turns.
  pig->SetName(std::string(pigName));
  for (const ObjectRef& effect : {pig, other}) effect->Get<EffectAutoOff>()->transformCaster = caster;
  // Stands where the pig stands and looks at the caster once, which gives the direction to expect.
  const ObjectRef facing = Build(R"(<object name="Facing"/>)");
  facing->LookAt(caster->Position());
  RunFrames(1);
  EXPECT_LT(glm::distance(pig->Forward(), facing->Forward()), 0.001f);
  EXPECT_GT(glm::distance(other->Forward(), facing->Forward()), 0.1f);
}

TEST_F(Visuals, OfADefensiveStanceFlashAtTheLastUnitStruckAndGoWithTheFirstBlast) {
  const auto stance = Build(R"(<defensive-stance-effect name="Stance">
    <object name="SoftPunchLight"/></defensive-stance-effect>)")
                          ->Get<DefensiveStanceEffect>();
  const ObjectRef blast = stance->Owner().Get("SoftPunchLight");
  EXPECT_FALSE(blast->IsActive());
  stance->StartBlast(Build(R"(<object name="First" position="1 0 2"/>)"), 0.65f);
  RunSeconds(0.3f);
  stance->StartBlast(Build(R"(<object name="Second" position="3 0 4"/>)"), 0.65f);
  // The flash appears one unit above the struck unit's position.
  EXPECT_EQ(blast->Position(), Vec3(3, 1, 4));
  EXPECT_TRUE(blast->IsActive());
  // 0.7 s after the first blast its 0.65 s are over, though the second would last until 0.95 s.
  // The first one's end hides the light for both.
  RunSeconds(0.4f);
  EXPECT_FALSE(blast->IsActive());
}

TEST_F(Visuals, ShowOneFreeChildAtEachPointWhileThereIsOne) {
  const auto pool = Build(R"(<enabe-child-effect name="Pool">
    <repeat each="A B" as="name"><object name="{name}"><effect-auto-off/></object></repeat>
  </enabe-child-effect>)")
                        ->Get<EnabeChildEffect>();
  const ObjectRef first = pool->Owner().Child(0);
  const ObjectRef second = pool->Owner().Child(1);
  EXPECT_FALSE(first->IsActive() || second->IsActive());
  // Three points for two children: the third point is passed over, without an error.
  const Vec3 points[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const float durations[] = {0.5f, 1, 1};
  pool->EnableEffects(points, durations);
  EXPECT_TRUE(first->IsActive() && second->IsActive());
  EXPECT_EQ(first->Position(), points[0]);
  EXPECT_EQ(second->Position(), points[1]);
  // The first child's 0.5 s have passed, the second's full second has not, so exactly one child is
  // free for the next call.
  RunSeconds(0.6f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(second->IsActive());
  pool->EnableEffects(std::span(points).last(1));
  EXPECT_EQ(first->Position(), points[2]) << "the child that has gone out is free again";
}

}  // namespace
}  // namespace game
