// Whether a record from a save or from another player can be used. Its values become indices, so it is checked whole
// before any of it is applied.
#pragma once

#include <optional>
#include <string>

#include "game/core/i_data_manager.h"
#include "game/match/match_record.h"

namespace game {

/// Level, round, health, gold, experience and the counts are within what a match can reach.
bool HasSoundNumbers(const MatchRecord& record);
/// Every row is empty or a known hero, bought or not.
bool IsSoundOffer(const ShopGrid& offer);

// Each unpacks a list, and answers nothing unless it is sound. An empty text is an empty list.

/// At most ten places, holding heroes.
std::optional<UnitList> UnpackHand(const std::string& packed);
/// At most ten heroes, on different cells of the own half.
std::optional<UnitList> UnpackBoard(const std::string& packed);
/// Heroes or creeps, anywhere on the board: heroes are mirrored when they are built.
std::optional<UnitList> UnpackEnemies(const std::string& packed);

}  // namespace game
