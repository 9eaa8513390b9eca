// Whether the roster and the levels play well. VARNHOLM_BALANCE_SEED picks another sample.
#include "balance.h"

#include <cstdlib>

#include "bench.h"

namespace bench {
namespace {

/// More than any run has jobs, so that two samples share no battle.
constexpr std::uint64_t seedsPerSample = 1000;

std::uint64_t FirstSeed() {
  const char* sample = std::getenv("VARNHOLM_BALANCE_SEED");
  return seedsPerSample * (sample ? std::stoull(sample) : 0);
}

void RunHeroes() { ReportHeroBalance(FirstSeed()); }

void RunMatches() { ReportMatchBalance(FirstSeed()); }

void RunBoth() {
  RunHeroes();
  RunMatches();
}

const Registration both("balance", "Win rates of heroes and tiers, and how far scripted players get", RunBoth);
const Registration heroes("heroes", "The first half of balance", RunHeroes);
const Registration matches("matches", "The second half of balance", RunMatches);

}  // namespace
}  // namespace bench
