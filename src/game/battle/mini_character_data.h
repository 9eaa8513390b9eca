// The least that lets a unit be rebuilt elsewhere. Lists of these, as JSON, carry hands and boards in the saved game
// and between the players of an online match.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/battle/unit_types.h"

namespace game {

struct MiniCharacterData {
  /// "null" for no unit.
  static std::string Parse(const UnitPtr& unit);
  /// An empty place is written as null; summons are left out.
  static std::string Parse(const UnitList& units);

  // The readers give nothing for a text with any fault in it. The units they make have no model, and the stats of one
  // star until ResetData.

  static std::optional<UnitPtr> DeParse(std::string_view text);
  /// A hand: places may be empty, and cells mean nothing. An empty text is an empty list.
  static std::optional<UnitList> DeParseList(std::string_view text);
  /// A board: every entry must be a unit on a cell of the board.
  static std::optional<UnitList> DeParseBoard(std::string_view text);

  int Id = 0;
  bool IsCreep = false;
  int Lvl = 0;
  int X = 0;
  int Y = 0;
};

}  // namespace game
