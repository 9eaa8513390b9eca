// The short notices that a seat's row of the online players list plays.
#pragma once

#include <string>
#include <variant>

#include "game/config/enumerators.h"

namespace game {

struct LevelUpNotice {
  std::string heroName;
  int starIndex = 0;
};

struct FightNotice {
  std::string playerName;
  RoundResult result = RoundResult::NONE;
  std::string opponentName;
  int ownSurvivors = 0;
  int opponentSurvivors = 0;
};

using SeatNotice = std::variant<LevelUpNotice, FightNotice>;

}  // namespace game
