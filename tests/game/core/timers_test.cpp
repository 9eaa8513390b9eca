/*
 * Checks the three ways the game measures time: callbacks from the timer manager, the hand-driven
 * GameTimer, and cooldowns stepped by server time updates. A listener collects one character per
 * callback, so its string shows how many calls came and in what order. The fixture ties the timer
 * manager to the world's update, and running frames is what makes its timers fire.
 */
#include "game/core/game_timer.h"
#include "game/core/i_cooldown_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/mm.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct Listener : Trackable {
  void Note(char letter) { heard += letter; }
  void Other() { heard += '!'; }
  // Stops only the Note timers with id 1, leaving those without that id running.
  void StopNotes() { MM::TimerManager().StopTimer(*this, &Listener::Note, 1); }

  std::string heard;
};

struct Timers : support::WorldTest {
  Timers() { world.onUpdate.Subscribe(timers, &IService::Update); }

  ITimerManager& timers = MM::TimerManager();
  Listener listener;
};

TEST_F(Timers, FireAsOftenAsTheirOptionsSay) {
  // Sixty frames make a second. A loop of 0.001 s fires 7 times in 7 frames, so at most once a
  // frame however short its period. A count of 2 gives 3 firings: the first and two repeats.
  // Fixed-time timers do not move with these frames.
  const struct {
    float period;
    TimerOptions options;
    int frames;
    std::size_t firings;
  } cases[] = {
      {1, {}, 59, 0},
      {1, {}, 60, 1},
      {1, {}, 200, 1},
      {0.001f, {.loop = true}, 7, 7},
      {0.5f, {.count = 2}, 200, 3},
      {0.5f, {.fixedTime = true}, 200, 0},
  };
  for (const auto& [period, options, frames, firings] : cases) {
    // A new owner for each case keeps the firings of earlier timers out of the count.
    Listener owner;
    timers.AddTimer(owner, &Listener::Other, period, options);
    RunFrames(frames);
    EXPECT_EQ(owner.heard.size(), firings) << period << " s over " << frames << " frames";
  }
}

TEST_F(Timers, AreStoppedByObjectMethodAndId) {
  Listener neighbour;
  timers.AddTimer(neighbour, &Listener::Note, 0, {.loop = true}, 'n');
  timers.AddTimer(listener, &Listener::Other, 0, {.loop = true});
  for (const char id : {'a', 'b', 'c'}) timers.AddTimer(listener, &Listener::Note, 0, {.loop = true, .id = id}, id);
  timers.StopTimer(listener, &Listener::Note, 'b');
  RunFrames(1);
  timers.StopTimer(listener, &Listener::Note);
  RunFrames(1);
  // Newer timers fire first. Frame one gives c, a and !, with b already stopped; then all Note
  // timers are stopped, and frame two adds only the second !.
  EXPECT_EQ(listener.heard, "ca!!");
  EXPECT_EQ(neighbour.heard, "nn");
}

TEST_F(Timers, AdvanceOnceAPassWhenACallbackStopsOthers) {
  timers.AddTimer(listener, &Listener::Note, 0, {.loop = true}, 'a');
  timers.AddTimer(listener, &Listener::Note, 0, {.loop = true, .id = 1}, 'x');
  timers.AddTimer(listener, &Listener::Note, 0, {.loop = true, .id = 1}, 'y');
  timers.AddTimer(listener, &Listener::Note, 0, {.loop = true}, 'b');
  // Added last, so it fires first and removes x and y in the middle of the pass. The timers left,
  // b and a, must still each fire exactly once a frame.
  timers.AddTimer(listener, &Listener::StopNotes, 0);
  RunFrames(2);
  EXPECT_EQ(listener.heard, "baba");
}

TEST_F(Timers, StandStillWhilePausedOrAtTimeScaleZero) {
  timers.AddTimer(listener, &Listener::Other, 1);
  RunSeconds(0.5f);
  timers.PauseTimer(listener, &Listener::Other, true);
  RunSeconds(2);
  // Half of the second has been used, and the two paused seconds do not count. The other half
  // passes only after the time scale returns to 1.
  timers.PauseTimer(listener, &Listener::Other, false);
  Time::SetScale(0);
  timers.AddTimer(listener, &Listener::Note, 0.001f, {}, 's');
  timers.AddTimer(listener, &Listener::Note, 1, {.unscale = true}, 'u');
  RunSeconds(2);
  EXPECT_EQ(listener.heard, "u");
  Time::SetScale(1);
  RunSeconds(0.5f);
  EXPECT_EQ(listener.heard, "us!");
}

TEST(GameTimer, RunsOnlyWhileOnAndDropsTheRemainder) {
  const engine::World world;
  GameTimer timer(1);
  EXPECT_FALSE(timer.CheckTimeEvent(5));
  timer.SetOnOffTimer(true);
  // Steps of 0.4 reach 1.2 on the third call, which ends the period of 1. The extra 0.2 is
  // dropped, so the next end takes three calls again; carried over, it would come on the second.
  for (const bool ends : {false, false, true, false, false, true}) EXPECT_EQ(timer.CheckTimeEvent(0.4f), ends);
}

TEST_F(Timers, CooldownsStepUntilTheyEndOrAreReplaced) {
  ICooldownManager& cooldowns = MM::CooldownManager();
  cooldowns.Init();
  const auto add = [&](std::string name, std::chrono::seconds length, char step) {
    auto element = std::make_shared<CooldownElement>(
        LocalNow(), LocalNow() + length, [this] { listener.Other(); }, [this, step] { listener.Note(step); },
        std::move(name));
    cooldowns.AddCooldownElement(element);
    return element;
  };
  add("chest", 1h, 'a');
  // The same name replaces the one-hour chest.
  const CooldownPtr chest = add("chest", 24h + 5min + 30s, 'b');
  const CooldownPtr over = add("over", -1s, 'c');
  timers.ServerTimeUpdate({});
  timers.ServerTimeUpdate({});

  // The replaced chest steps once and its successor twice. The cooldown already over calls its end
  // callback once and never its step.
  EXPECT_EQ(listener.heard, "ab!b");
  // The length is 1 day, 0 hours and 5 minutes, and the zero hours are left out. The seconds stay
  // open because the clock keeps running.
  EXPECT_TRUE(cooldowns.CheckCooldownElementString(*chest)->starts_with("<b>1</b>d <b>5</b>m <b>"));
  EXPECT_EQ(cooldowns.CheckCooldownElementString(*over), std::nullopt);
}

}  // namespace
}  // namespace game
