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
    ++overdue;
    if (overdue > 1 && now - loggedAt < std::chrono::minutes(1)) return;
    log(fmt::format("{} held the network thread for {} ms; {} turns over {} ms since the last such line", what,
                    std::chrono::duration_cast<std::chrono::milliseconds>(held).count(), overdue, longest.count()));
    overdue = 0;
    loggedAt = now;
  }

  const Log& log;
  Clock::time_point loggedAt{};
  int overdue = 0;
};

}  // namespace server
