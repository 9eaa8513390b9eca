// What a frame of battle costs without drawing: ten heroes against ten, on one board and on all eight.
#include <time.h>

#include <algorithm>
#include <numeric>

#include "bench.h"
#include "engine/scene/world.h"
#include "support/fight.h"

namespace {

constexpr int heroesPerSide = 10;
constexpr int boardCount = 8;
constexpr int rounds = 12;

/// This thread's processor time, which other work on the machine disturbs least.
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The cost of each frame in which every board is still fighting.
std::vector<double> MeasureFrames(int boards) {
  engine::World world(1);
  world.onError.Subscribe(world, [](const std::exception& error) { throw std::runtime_error(error.what()); });
  std::vector<std::unique_ptr<support::Fight>> fights;
  for (int seat = 0; seat < boards; ++seat) fights.push_back(std::make_unique<support::Fight>(seat));

  std::vector<double> frames;
  for (int round = 0; round < rounds; ++round) {
    for (const auto& fight : fights) fight->AddRandomHeroes(heroesPerSide);
    world.RunFrame();
    for (const auto& fight : fights) fight->Start();
    while (std::ranges::none_of(fights, &support::Fight::IsOver)) {
      const double start = ProcessorMilliseconds();
      world.RunFrame();
      frames.push_back(ProcessorMilliseconds() - start);
    }
    for (const auto& fight : fights) fight->Clear();
  }
  return frames;
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void Run() {
  bench::Report("one_battle_ms", Mean(MeasureFrames(1)));
  const std::vector<double> eight = MeasureFrames(boardCount);
  bench::Report("eight_battles_ms", Mean(eight));
  bench::Report("eight_battles_p99_ms", bench::Percentile(eight, 99));
}

const bench::Registration registration("battles", "A frame of one battle, and of eight at once", Run);

}  // namespace
