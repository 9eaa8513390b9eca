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
  static constexpr auto longest = std::chrono::milliseconds(10);

  explicit Turns(const Log& log) : log(log) {}

  template <class Work>
  void Take(std::string_view what, Work&& work) {
    const auto start = Clock::now();
    work();
    const auto end = Clock::now();
    if (end - start > longest) Note(what, end - start, end);
  }

 private:
  using Clock = std::chrono::steady_clock;

  void Note(std::string_view what, Clock::duration held, Clock::time_point now) {
    const std::size_t overdue = lines.Count(std::chrono::duration_cast<OncePerMinute::Time>(now.time_since_epoch()));
    if (overdue == 0) return;
    log(fmt::format("{} held the network thread for {} ms; {} turns over {} ms since the last such line", what,
                    std::chrono::duration_cast<std::chrono::milliseconds>(held).count(), overdue, longest.count()));
  }

  const Log& log;
  OncePerMinute lines;
};

}  // namespace server
