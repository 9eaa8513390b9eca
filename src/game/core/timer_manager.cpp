#include "game/core/timer_manager.h"

namespace game {

void TimerManager::Add(OnTimerHandler handler, std::function<void()> call, float time, TimerOptions options) {
  _timers.push_back({std::move(handler), std::move(call), time, options});
}

void TimerManager::Stop(const OnTimerHandler& handler, std::optional<int> id) {
  for (Timer& timer : _timers) {
    if (timer.handler == handler && (!id || timer.options.id == *id)) timer.finished = true;
  }
}

void TimerManager::Pause(const OnTimerHandler& handler, bool value) {
  for (Timer& timer : _timers) {
    if (timer.handler == handler) timer.pause = value;
  }
}

void TimerManager::Advance(bool fixedTime) {
  std::erase_if(_timers, std::mem_fn(&Timer::IsOver));
  for (std::size_t i = _timers.size(); i-- > 0;) {
    if (_timers[i].options.fixedTime == fixedTime) _timers[i].Advance();
  }
}

void TimerManager::Timer::Advance() {
  if (pause || IsOver()) return;
  const float step = options.unscale ? Time::UnscaledDelta() : Time::Delta();
  elapsed += step;
  // The tolerance alone must not fire a very short timer while time stands still.
  if (!Time::Reached(elapsed, period) || (step == 0 && elapsed < period)) return;
  // Before the call, so that a callback that throws is not called again every frame.
  elapsed = 0;
  finished = !options.loop && options.count-- <= 0;
  call();
}

}  // namespace game
