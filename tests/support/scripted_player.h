// Players for the real single-player match, for benchmarks and tests. They use the game's own controls:
//
//   Start("Gameplay");
//   support::Planner player;
//   while (player.IsInMatch()) player.PlayRound(*this);
#pragma once

#include "game/config/enumerators.h"
#include "game/match/match_record.h"

namespace app {
class Driver;
}

namespace support {

class ScriptedPlayer {
 public:
  /// The countdown before a battle and the celebration after it.
  enum class Pauses { Waited, Skipped };

  virtual ~ScriptedPlayer() = default;

  static bool IsInMatch();
  /// From one shop phase to the next, or to the end of the match.
  game::RoundResult PlayRound(app::Driver& driver, Pauses pauses = Pauses::Waited);

 protected:
  /// Whatever the player does in the shop phase.
  virtual void Prepare() = 0;

  /// The templates of the heroes on offer, by place; null for one that is sold.
  static game::UnitList Offers();
  static void Buy(int place);
  static void Sell(game::UnitPtr hero);
  static void Reroll();
  static void BuyExperience();
  static game::UnitList HeroesInHand();
};

/// Buys whatever it can pay for, in any order, and leaves it to the game to fill the board.
class RandomBuyer final : public ScriptedPlayer {
  void Prepare() override;
};

/// Saves for the interest, collects copies of what suits its team, and fields its best with the fighters in front.
class Planner final : public ScriptedPlayer {
  void Prepare() override;

  static void BuyWantedOffers();
  static void FieldBestTeam();
  static void FormRanks();
};

}  // namespace support
