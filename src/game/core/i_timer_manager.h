// Runs methods after a delay. A timer is named by its object and method, and is dropped when its object is gone.
//   MM::TimerManager().AddTimer(*this, &Lobby::Reconnect, 0.5f, {.loop = true});
//   MM::TimerManager().StopTimer(*this, &Lobby::Reconnect);
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <optional>

#include "game/core/date_time.h"
#include "game/core/i_service.h"

namespace game {

struct TimerOptions {
  bool loop = false;     ///< Fires every period until stopped.
  bool unscale = false;  ///< Ignores the time scale.
  int id = 0;
  int count = 0;  ///< Further firings of a timer that does not loop.
  bool fixedTime = false;
};

/// Which method of which object a timer calls.
class OnTimerHandler {
 public:
  template <class Method>
  OnTimerHandler(Trackable& owner, Method method) : _owner(owner), _method(std::bit_cast<MethodBits>(method)) {}

  bool IsAlive() const { return static_cast<bool>(_owner); }
  bool operator==(const OnTimerHandler&) const = default;

 private:
  using MethodBits = std::array<std::byte, sizeof(void (Trackable::*)())>;

  Handle<Trackable> _owner;
  MethodBits _method;
};

class ITimerManager : public IService {
 public:
  /// The method gets copies of `arguments`. Adding the same method again makes a second timer.
  template <class Owner, class Method, class... Arguments>
  void AddTimer(Owner& owner, Method method, float time, TimerOptions options = {}, Arguments... arguments) {
    Add(
        {owner, method}, [&owner, method, arguments...] { (owner.*method)(arguments...); }, time, options);
  }

  /// Every timer of that method, or only those with the id.
  template <class Method>
  void StopTimer(Trackable& owner, Method method, std::optional<int> id = {}) {
    Stop({owner, method}, id);
  }

  template <class Method>
  void PauseTimer(Trackable& owner, Method method, bool value) {
    Pause({owner, method}, value);
  }

  /// The device's local date and time.
  virtual DateTime ServerTime() const = 0;

  /// Steps the cooldowns. The game has none, so nothing raises it.
  Event<DateTime> ServerTimeUpdate;

 private:
  virtual void Add(OnTimerHandler handler, std::function<void()> call, float time, TimerOptions options) = 0;
  virtual void Stop(const OnTimerHandler& handler, std::optional<int> id) = 0;
  virtual void Pause(const OnTimerHandler& handler, bool value) = 0;
};

}  // namespace game
