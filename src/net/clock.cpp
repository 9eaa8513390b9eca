#include "net/clock.h"

namespace net {

using namespace std::chrono;

Millis RealClock::Now() const { return duration_cast<Millis>((steady_clock::now() - start) * speed); }

Date RealClock::Today() const {
  // The steady clock stops while the machine sleeps, so it only supplies what the speed has gained.
  const auto gained = duration_cast<Millis>((steady_clock::now() - start) * (speed - 1));
  return floor<seconds>(system_clock::now() + gained);
}

ManualClock::ManualClock() : startDate(floor<seconds>(system_clock::now())) {}

void ManualClock::Advance(duration<double> time) { elapsed = elapsed.load() + ceil<nanoseconds>(time); }

Millis ManualClock::Now() const { return floor<Millis>(elapsed.load()); }

Date ManualClock::Today() const { return startDate + floor<seconds>(elapsed.load()); }

}  // namespace net
