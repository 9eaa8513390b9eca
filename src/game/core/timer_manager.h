// The timer service. Scene loads leave its timers alone.
#pragma once

#include <deque>

#include "game/core/i_timer_manager.h"

namespace game {

class TimerManager final : public ITimerManager {
 public:
  void Update() override { Advance(/*fixedTime=*/false); }
  void FixedUpdate() override { Advance(/*fixedTime=*/true); }

  DateTime ServerTime() const override { return LocalNow(); }

 private:
  struct Timer {
    OnTimerHandler handler;
    std::function<void()> call;
    float period;
    TimerOptions options;
    double elapsed = 0;
    bool pause = false;
    bool finished = false;

    bool IsOver() const { return finished || !handler.IsAlive(); }
    void Advance();
  };

  void Add(OnTimerHandler handler, std::function<void()> call, float time, TimerOptions options) override;
  void Stop(const OnTimerHandler& handler, std::optional<int> id) override;
  void Pause(const OnTimerHandler& handler, bool value) override;
  void Advance(bool fixedTime);

  /// Stopping only marks a timer, and adding moves none, so a callback cannot disturb the walk.
  std::deque<Timer> _timers;
};

}  // namespace game
