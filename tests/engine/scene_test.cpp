/*
 * Checks the rules by which objects, components, events, animations and collisions behave as
 * frames pass. A Probe built from XML notes its callbacks in order, and a test takes that list
 * after each step, so that it sees only what is new. Sixty frames make one second, which lets the
 * tests check the frame just before something is due and then the one in which it happens. The
 * event and frame tests do without the fixture and subscribe plain functions instead.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/parse.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the callbacks that it gets.
class Probe final : public Component {
 public:
  // The link is a path that starts from the object that holds the probe.
  void Load(const Node& node) override { link = ObjectLink::Read(node, "link", Owner()); }
  void Awake() override { calls.push_back("awake"); }
  void OnEnable() override { calls.push_back("enable"); }
  void Start() override { calls.push_back("start"); }
  void Update() override { ++updates; }
  void OnDisable() override { calls.push_back("disable"); }
  void OnTriggerEnter(Collider& body) override { calls.push_back("enter " + body.Owner().Name()); }
  void OnTriggerExit(Collider& body) override { calls.push_back("exit " + body.Owner().Name()); }
  void OnAnimationEvent(std::string_view name) override { calls.emplace_back(name); }

  // Empties the list as it returns it, so each check covers only the time since the last one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  int updates = 0;
  ObjectLink link;
};
// Makes the element name known before any test builds its XML.
const RegisterComponent<Probe> registration("probe");

// Allows for rounding in rotations and scales, up to a thousandth of a unit.
MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

class Scene : public support::WorldTest {
 protected:
  /// Builds an object and lets its probe settle.
  Handle<Probe> Probed(std::string_view xml) {
    auto probe = Build(xml)->Get<Probe>();
    // One frame gets awake, enable and start over with. They are then thrown away, so that tests
    // begin with an empty list.
    RunFrames(1);
    probe->Take();
    return probe;
  }
};

TEST_F(Scene, ComponentsRunOnlyWhileEveryAncestorIsActive) {
  const auto parent = Build(R"(<object name="A" active="false"><probe name="B"/></object>)");
  const auto probe = parent->Get<Probe>("#0");
  RunFrames(2);
  EXPECT_THAT(probe->Take(), IsEmpty());
  parent->SetActive(true);
  // Both come at once, without a frame in between, whereas start waits for the next frame.
  EXPECT_THAT(probe->Take(), ElementsAre("awake", "enable"));
  RunFrames(2);
  parent->SetActive(false);
  RunFrames(2);
  parent->SetActive(true);
  RunFrames(1);
  // Start comes once in a lifetime, but enable comes with every activation. The updates are two
  // frames before the pause and one after it, and none of the two during it.
  EXPECT_THAT(probe->Take(), ElementsAre("start", "disable", "enable"));
  EXPECT_EQ(probe->updates, 3);
}

TEST_F(Scene, DestructionWaitsForTheFramesEndOrItsDelayAndThenHandlesThrow) {
  const auto soon = Build(R"(<object name="A"><probe name="B"/></object>)");
  const auto probe = soon->Get<Probe>("B");
  const auto later = Object::Create("C");
  soon->Destroy();
  later->Destroy(1);
  // Still alive, since no frame has ended yet.
  EXPECT_TRUE(probe);
  RunFrames(59);
  // The probe sits on a child, which goes together with its parent.
  EXPECT_THROW(probe->Take(), DeadHandle);
  // A delay of one second is 60 frames: the object outlives 59 and is gone after the next.
  EXPECT_TRUE(later);
  RunFrames(1);
  EXPECT_FALSE(later);
}

TEST_F(Scene, ACloneRedirectsInnerLinksAndKeepsOuterOnes) {
  // Shot links to Tip inside itself, while the path of Tip climbs past Shot to Hand, which is not
  // cloned.
  const auto root = Build(R"(<object name="Root"><object name="Hand"/>
    <probe name="Shot" link="Tip"><probe name="Tip" link="../../Hand"/></probe></object>)");
  const auto copy = root->Get("Shot")->Clone();
  EXPECT_EQ(copy->Path(), "Shot(Clone)");
  // The inner link must lead to the copy's own Tip and not to the original one.
  EXPECT_EQ(copy->Get<Probe>()->link, copy->Get("Tip"));
  EXPECT_EQ(copy->Get<Probe>("Tip")->link, root->Get("Hand"));
}

TEST_F(Scene, TransformsFollowTheirParents) {
  const auto board = Build(
      R"(<object name="A" position="50 0 0" rotation="0 90 0" scale="2"><object name="B" position="0 0 1"/></object>)");
  const auto child = board->Get("B");
  // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and then
  // moved by 50.
  EXPECT_THAT(child->Position(), IsAt(Vec3(52, 0, 0)));
  board->SetLocalPosition({0, 0, 0});
  EXPECT_THAT(child->Position(), IsAt(Vec3(2, 0, 0)));
  child->SetPosition({0, 0, 4});
  child->LookAt({0, 0, 0});
  // Leaving a turned and scaled parent must change neither the position nor the direction in the
  // world.
  child->SetParentInPlace({});
  EXPECT_THAT(child->Position(), IsAt(Vec3(0, 0, 4)));
  EXPECT_THAT(child->Forward(), IsAt(Vec3(0, 0, -1)));
}

TEST_F(Scene, RoutinesAndTweensRunOnScaledTimeAndARoutineEndsWithItsObjectsActivity) {
  const auto probe = Probed(R"(<probe name="A"/>)");
  // Must never run: switching the owner off ends the routine, and switching it on again does not
  // revive it.
  probe->After(0.5f, [] { ADD_FAILURE(); });
  probe->Owner().SetActive(false);
  probe->Owner().SetActive(true);
  int calls = 0;
  probe->After(1, [&] { ++calls; });
  MoveTo(probe->Owner(), {4, 0, 0}, 1, {.delay = 0.5f, .ease = Ease::Linear});
  // With time at a standstill, two seconds of frames must bring neither the call nor the tween any
  // closer.
  Time::SetScale(0);
  RunSeconds(2);
  Time::SetScale(1);
  RunFrames(59);
  EXPECT_EQ(calls, 0);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  // Of the one second that has passed, the tween waited 0.5 and moved for 0.5 of its 1, so it is
  // halfway to x = 4.
  EXPECT_THAT(probe->Owner().Position(), IsAt(Vec3(2, 0, 0)));
}

TEST(Easing, CurvesPassTheirMiddleAtTheirOwnPace) {
  const std::pair<Ease, float> cases[] = {
      {Ease::Linear, 0.5f}, {Ease::In, 0.25f}, {Ease::InCubic, 0.125f}, {Ease::Out, 0.75f}, {Ease::InOut, 0.5f}};
  // At t = 0.5, In gives t squared = 0.25, InCubic t cubed = 0.125, and Out mirrors In with 1 -
  // 0.25 = 0.75.
  for (const auto& [ease, middle] : cases) EXPECT_FLOAT_EQ(Eased(ease, 0.5f), middle) << static_cast<int>(ease);
  Ease parsed = Ease::Linear;
  EXPECT_TRUE(Parse("in-cubic", parsed));
  EXPECT_EQ(parsed, Ease::InCubic);
}

TEST(Event, CallsASnapshotAndSkipsListenersThatEndMeanwhile) {
  Event<int> event;
  Subscriptions first, second;
  std::vector<int> heard;
  event.Subscribe(first, [&](int value) {
    heard.push_back(value);
    // Ends the second listener while the event is still being raised, before its turn has come.
    second.Reset();
    event.Subscribe(first, [&](int later) { heard.push_back(-later); });
  });
  event.Subscribe(second, [](int) { ADD_FAILURE(); });
  event(1);
  event(2);
  // The listener added during event(1) hears nothing of it and first answers event(2) with -2. The
  // one added during event(2) would need a third call.
  EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

TEST(Frame, AnExceptionEndsItsPassAndIsReportedAtTheEnd) {
  World world;
  std::vector<std::string> calls;
  // Skips the rest of the update pass, but the late pass still runs before the error is reported.
  world.onUpdate.Subscribe(world, [] { throw std::runtime_error("broken"); });
  world.onUpdate.Subscribe(world, [&] { calls.push_back("same pass"); });
  world.onLateUpdate.Subscribe(world, [&] { calls.push_back("later pass"); });
  world.onError.Subscribe(world, [&](const std::exception& error) { calls.push_back(error.what()); });
  world.RunFrame();
  EXPECT_THAT(calls, ElementsAre("later pass", "broken"));
}

// As Swing lasts one second, Hit is due after 0.5 seconds, or 30 frames, and Done after 0.9.
constexpr std::string_view fighter = R"(<probe name="A"><animator>
  <clip name="Idle" length="1" loop="true"/> <clip name="Run" length="1" loop="true"/>
  <clip name="Swing" length="1" next="Idle"><event at="50%" call="Hit"/><event at="0.9" call="Done"/></clip>
  <transition from="Idle" to="Run" when="Run"/></animator></probe>)";

TEST_F(Scene, AnAnimatorRaisesEachEventOnceAtAnySpeed) {
  const auto probe = Probed(fighter);
  const auto animator = probe->Owner().Get<Animator>();
  animator->SetTrigger("Swing");
  EXPECT_EQ(animator->NextClip()->name, "Swing");
  RunFrames(29);
  EXPECT_THAT(probe->Take(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(probe->Take(), ElementsAre("Hit"));
  // One frame now covers 100 / 60, about 1.7 seconds, which leaps over Done and the end of Swing.
  // Done must still be raised, and only once, before Idle gives way to Run.
  animator->SetSpeed(100);
  animator->SetBool("Run", true);
  RunFrames(5);
  EXPECT_THAT(probe->Take(), ElementsAre("Done"));
  EXPECT_EQ(animator->Current().clip->name, "Run");
}

TEST_F(Scene, PlayingAClipOrResettingItsTriggerCancelsItsEvents) {
  const auto probe = Probed(fighter);
  const auto animator = probe->Owner().Get<Animator>();
  animator->SetTrigger("Swing");
  RunFrames(10);
  // Ten frames are about 0.17 seconds into Swing, before its first event.
  animator->Play("Idle");
  animator->SetTrigger("Swing");
  // Taken back before a frame could act on it, so Swing must not start at all.
  animator->ResetTrigger("Swing");
  RunSeconds(2);
  EXPECT_THAT(probe->Take(), IsEmpty());
}

TEST_F(Scene, ATriggerMeetsBodiesAsItGrowsAndSwitchingOffRaisesNoExit) {
  Build(R"(<collider name="Near" position="1 0 0" size="0.7 2 0.7"/>)");
  const auto far = Build(R"(<collider name="Far" position="2 0 0" size="0.7 2 0.7"/>)");
  const auto ring = Probed(R"(<probe name="Ring"><collider kind="trigger" radius="0.6"/></probe>)");
  // The radius grows from 0.6 to 1.8. Near begins at x = 0.65, just out of reach before, and Far
  // at 1.65.
  ring->Owner().SetLocalScale(Vec3{3});
  RunFrames(2);
  EXPECT_THAT(ring->Take(), ElementsAre("enter Near", "enter Far"));
  far->SetActive(false);
  ring->Owner().SetLocalScale(Vec3{1});
  RunFrames(2);
  // The ring has shrunk away from both, but Far was switched off first and so leaves without an
  // exit.
  EXPECT_THAT(ring->Take(), ElementsAre("exit Near"));
}

TEST_F(Scene, RaysAndQueriesRespectHeightAndRotation) {
  Build(R"(<collider name="Ground" kind="surface" size="20 0 20"/>)");
  Build(R"(<collider name="Unit" rotation="0 45 0" size="1 2 1" center="0 1 0" ray-height="1.2"/>)");
  const Physics& physics = Physics::Current();
  // A ray that slopes down at 45 degrees and passes the vertical axis at the given height, so at
  // depth z it is at height - z.
  const auto through = [](float height) { return Ray{{0, height + 3, -3}, glm::normalize(Vec3{0, -1, 1})}; };
  EXPECT_EQ(physics.Raycast(through(1.5f))->object->Name(), "Unit");
  // The same ray comes down to 0.5 only at z = 1, past the turned box's corner at about 0.71, and
  // so reaches the ground.
  EXPECT_EQ(physics.Raycast(through(1.5f), 0.5f)->object->Name(), "Ground");
  // The box is 2 high, but its ray height is 1.2. The ray gets that low at z = 0.8, beyond the
  // corner, and lands at z = 2.
  EXPECT_THAT(physics.Raycast(through(2))->point, IsAt(Vec3(0, 0, 2)));
  // Queries use the full height: this volume starts at y = 1.4, above the ray height. It starts at
  // x = 0.6, which only the turned box's corner reaches.
  EXPECT_EQ(physics.BodiesIn(Volume::Box({1.1f, 1.9f, 0}, Vec3{0.5f})).size(), 1);
  // The nearest edge of this volume is at x = z = 0.4. An unturned box would reach it, but the
  // turned one ends where x + z is about 0.71.
  EXPECT_THAT(physics.BodiesIn(Volume::Box({0.9f, 1, 0.9f}, Vec3{0.5f})), IsEmpty());
}

}  // namespace
}  // namespace engine
