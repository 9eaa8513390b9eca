// Times what runs on the network thread. Nothing there may hold it for long, as every client waits meanwhile;
// whatever does is logged, once a minute, so that it can be moved off or refused.
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <string_view>

#include "server/log.h"

namespace server {

class Turns {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto longest = std::chrono::milliseconds(10);

  /// Tests tell the time with `now`.
  explicit Turns(const Log& log, Clock::time_point (*now)() = Clock::now) : log(log), now(now) {}

  template <class Work>
  void Take(std::string_view what, Work&& work) {
    const auto start = now();
    work();
    const auto end = now();
    if (end - start > longest) Note(what, end - start, end);
  }

 private:
  void Note(std::string_view what, Clock::duration held, Clock::time_point now) {
    const std::size_t overdue = lines.Count(std::chrono::duration_cast<OncePerMinute::Time>(now.time_since_epoch()));
    if (overdue == 0) return;
    log(fmt::format("{} held the network thread for {} ms; {} turns over {} ms since the last such line", what,
                    std::chrono::duration_cast<std::chrono::milliseconds>(held).count(), overdue, longest.count()));
  }

  const Log& log;
  Clock::time_point (*const now)();
  OncePerMinute lines;
};

}  // namespace server
