// What a picture of a crowded battle costs, with its effects and the game page, as the window draws it on this machine.
#include <algorithm>
#include <ctime>

#include "app/driver.h"
#include "bench.h"
#include "crowded_battles.h"
#include "engine/render/picture.h"
#include "game/battle/character_data.h"
#include "game/match/seats.h"
#include "server_process.h"

namespace bench {
namespace {

/// Once more have fallen, the battle is no longer the one to be measured.
constexpr int leastStanding = 14;

int CountStanding(const game::UnitList& units) {
  return std::ranges::count_if(units, [](const game::UnitPtr& unit) { return unit->CurrentHealth() > 0; });
}

void Run() {
  const tools::ScratchFolder home;
  app::Driver driver;
  driver.Launch({.home = home.Path(), .size = app::Options::usualSize, .scene = "Gameplay"});
  engine::DrawUnseenPicture();

  std::vector<double> times;
  std::vector<double> busyTimes;
  engine::PictureStats most;
  PlayCrowdedBattles(driver, [&] {
    const game::MatchRecord& record = game::OwnRecord();
    const int standing = CountStanding(record.playerBoardCharacters) + CountStanding(record.enemiesBoardCharacters);
    if (standing < leastStanding) return;
    const std::clock_t busyBefore = std::clock();
    Stopwatch stopwatch;
    const engine::PictureStats stats = engine::DrawUnseenPicture();
    times.push_back(stopwatch.LapMs());
    busyTimes.push_back(1000.0 * static_cast<double>(std::clock() - busyBefore) / CLOCKS_PER_SEC);
    most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
  });

  Report("draw_ms", Percentile(times, 50));
  Report("draw_p99_ms", Percentile(times, 99));
  Report("draw_calls", most.drawCalls);
  // Of all threads together, which other work on the machine disturbs less.
  Report("draw_cpu_ms", Percentile(busyTimes, 50));
  Report("draw_triangles", most.triangles);
  Report("pictures", static_cast<double>(times.size()));
}

const Registration registration("draw", "A picture of ten against ten, with the game page, at 1280x720", Run);

}  // namespace
}  // namespace bench
