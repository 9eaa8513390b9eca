// The time that clients and server go by. It is injected, so that a test or the driver decides how fast it passes.
// A clock outlives whatever it is given to, and may be read from any thread.
#pragma once

#include <atomic>
#include <chrono>

namespace net {

using Millis = std::chrono::milliseconds;
using Date = std::chrono::sys_seconds;

class Clock {
 public:
  virtual ~Clock() = default;

  /// Time since the clock was made. Never runs backwards.
  virtual Millis Now() const = 0;
  virtual Date Today() const = 0;

  /// Whether time moves only when told to. Such time does not wait for other threads, so work is done in place.
  virtual bool Stepped() const = 0;
};

/// Real time, or `speed` times as fast.
class RealClock final : public Clock {
 public:
  explicit RealClock(double speed = 1) : speed(speed) {}

  Millis Now() const override;
  Date Today() const override;
  bool Stepped() const override { return false; }

 private:
  const double speed;
  const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Stands still until advanced, a frame or a day at a time.
class ManualClock final : public Clock {
 public:
  /// Starts on the real date.
  ManualClock();
  explicit ManualClock(Date startDate) : startDate(startDate) {}

  void Advance(std::chrono::duration<double> time);

  Millis Now() const override;
  Date Today() const override;
  bool Stepped() const override { return true; }

 private:
  const Date startDate;
  std::atomic<std::chrono::nanoseconds> elapsed{};
};

}  // namespace net
