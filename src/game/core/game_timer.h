// A countdown that its owner steps by hand. It stands still while the tutorial sets the pace.
#pragma once

namespace game {

class GameTimer {
 public:
  /// Starts switched off.
  explicit GameTimer(float maxValue = 0) : _maxTime(maxValue) {}

  /// Adds `step`. At the end of the period it answers true and starts again from 0, still on.
  /// With `nocheck` the tutorial does not hold it.
  bool CheckTimeEvent(float step, bool nocheck = false);

  bool IsTimerOn() const { return _isTimerOn; }
  void SetOnOffTimer(bool value) { _isTimerOn = value; }
  /// Off, and back to 0.
  void ClearCurrentValue() { *this = GameTimer(_maxTime); }
  /// A new period from 0; stays on or off.
  void SetNewTime(float time) {
    _maxTime = time;
    _currentTime = 0;
  }
  /// A new period from 0, switched on.
  void Start(float time) {
    SetNewTime(time);
    _isTimerOn = true;
  }

  float GetCurrentTime() const { return _currentTime; }
  void SetCurrentTime(float time) { _currentTime = time; }
  float GetMaxTime() const { return _maxTime; }
  void SetMaxTime(float time) { _maxTime = time; }
  float GetTimeToEnd() const { return _maxTime - _currentTime; }

 private:
  float _maxTime;
  float _currentTime = 0;
  bool _isTimerOn = false;
};

}  // namespace game
