// How far the scripted players get in the single-player match, and which levels stop them.
#include <fmt/format.h>

#include <algorithm>

#include "app/driver.h"
#include "balance.h"
#include "bench.h"
#include "game/match/level_data.h"
#include "game/match/seats.h"
#include "support/scripted_player.h"
#include "support/temporary_folder.h"
#include "workers.h"

namespace bench {
namespace {

using namespace game;

constexpr int matchesPerPlayer = 50;

struct Match {
  std::array<RoundResult, soloRoundCount> results{};  ///< NONE for a round that was not reached.
  int lastRound = 0;
  bool isWon = false;
};

template <class Player>
Match Play(std::uint64_t seed) {
  const support::TemporaryFolder home;
  app::Options options;
  options.home = home.Path();
  options.seed = seed;
  options.scene = "Gameplay";
  app::Driver driver;
  driver.Launch(options);

  Player player;
  Match match;
  while (player.IsInMatch()) {
    match.lastRound = OwnRecord().currentLvl;
    match.results.at(match.lastRound) = player.PlayRound(driver, Player::Pauses::Skipped);
  }
  match.isWon = OwnRecord().playerHealth > 0;
  return match;
}

/// For each level that was reached, as "first round:percent". A draw counts as lost.
std::string LossRates(const std::vector<Match>& matches) {
  std::vector<std::string> rates;
  for (const LevelData& level : Levels()) {
    int fought = 0;
    int lost = 0;
    for (const Match& match : matches) {
      for (int round = level.startLevelNumber; round <= std::min(level.endLevelNumber, match.lastRound); ++round) {
        ++fought;
        lost += match.results[round] != RoundResult::WIN;
      }
    }
    if (fought > 0) rates.push_back(fmt::format("{}:{:.0f}", level.startLevelNumber, PercentOf(lost, fought)));
  }
  return fmt::format("{}", fmt::join(rates, " "));
}

template <class Player>
void ReportPlayer(const std::string& name, std::uint64_t firstSeed) {
  const auto matches = MapOnWorkers<Match>(matchesPerPlayer, [&](int job) { return Play<Player>(firstSeed + job); });
  std::vector<double> lastRounds;
  lastRounds.reserve(matches.size());
  for (const Match& match : matches) lastRounds.push_back(match.lastRound);
  Report(name + "_matches", matchesPerPlayer);
  Report(name + "_round_p10", Percentile(lastRounds, 10));
  Report(name + "_round_median", Percentile(lastRounds, 50));
  Report(name + "_round_p90", Percentile(lastRounds, 90));
  Report(name + "_passes_99", PercentOf(std::ranges::count_if(matches, &Match::isWon), matchesPerPlayer));
  Report(name + "_losses_by_level", LossRates(matches));
}

}  // namespace

void ReportMatchBalance(std::uint64_t firstSeed) {
  ReportPlayer<support::RandomBuyer>("random_buyer", firstSeed);
  ReportPlayer<support::Planner>("planner", firstSeed);
}

}  // namespace bench
