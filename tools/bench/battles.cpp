// What a frame of battle costs without drawing: ten heroes against ten, on one board and on all eight.
#include <time.h>

#include <algorithm>
#include <numeric>
#include <set>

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

struct Measurement {
  std::vector<double> frames;  ///< The cost of each in which every board is still fighting.
  int casts = 0;
};

/// Counts those who have begun a cast since the last call.
int CountNewCasts(const support::Fight& fight, std::set<const game::CharacterData*>& casting) {
  int casts = 0;
  for (const game::UnitList* side : {&fight.own, &fight.enemies}) {
    for (const game::UnitPtr& hero : *side) {
      if (hero->Controller().State() != game::CharacterState::Skill) {
        casting.erase(hero.get());
      } else if (casting.insert(hero.get()).second) {
        ++casts;
      }
    }
  }
  return casts;
}

Measurement Measure(int boards) {
  engine::World world(1);
  world.onError.Subscribe(world, [](const std::exception& error) { throw std::runtime_error(error.what()); });
  std::vector<std::unique_ptr<support::Fight>> fights;
  fights.reserve(boards);
  for (int seat = 0; seat < boards; ++seat) fights.push_back(std::make_unique<support::Fight>(seat));

  Measurement measured;
  for (int round = 0; round < rounds; ++round) {
    for (const auto& fight : fights) fight->AddRandomHeroes(heroesPerSide);
    world.RunFrame();
    for (const auto& fight : fights) fight->Start();
    std::set<const game::CharacterData*> casting;
    while (std::ranges::none_of(fights, &support::Fight::IsOver)) {
      const double start = ProcessorMilliseconds();
      world.RunFrame();
      measured.frames.push_back(ProcessorMilliseconds() - start);
      for (const auto& fight : fights) measured.casts += CountNewCasts(*fight, casting);
    }
    for (const auto& fight : fights) fight->Clear();
  }
  return measured;
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void Run() {
  bench::Report("one_battle_ms", Mean(Measure(1).frames));
  const Measurement eight = Measure(boardCount);
  bench::Report("eight_battles_ms", Mean(eight.frames));
  bench::Report("eight_battles_p99_ms", bench::Percentile(eight.frames, 99));
  bench::Report("casts_per_battle", static_cast<double>(eight.casts) / (rounds * boardCount));
}

const bench::Registration registration("battles", "A frame of one battle, and of eight at once", Run);

}  // namespace
