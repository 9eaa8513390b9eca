// A new single-player match, and the paths of what its screens' tests press and read.
#pragma once

#include <fmt/format.h>

#include "game/match/match_test.h"

namespace game {

// The paths that end in a slash serve both as prefixes for a child's name and, as they stand, as
// the name of the object itself. The one without a slash, gold, is already a complete path to a
// label.
class MatchScreensTest : public MatchTest {
 protected:
  static inline const std::string page = "Canvas/GamePage/";
  static inline const std::string shop = "Canvas/ShopPopup/";
  static inline const std::string playerPanel = page + "SafeArea_Panel/Panel_PlayerInfo/";
  static inline const std::string heroPanel = page + "SafeArea_Panel/Panel_CharacrerInfo/";
  static inline const std::string gold = page + "SafeArea_Panel/Panel_TopCenter/Text_GoldValue";

  static GamePage& Page() { return *GetUIClass<GamePage>(); }
  static std::string Card(int place) { return fmt::format("{}Panel_Characters/HandHolder/#{}", page, place); }
  static std::string Offer(int place) { return fmt::format("{}HorizontalLayoutGroup_CharactersCard/#{}", shop, place); }
  // The cell's y picks the line and its x the plate, so {3, 0} gives
  // World/ChessBoard_0/Line0/Plate3.
  static std::string Plate(Cell cell) { return fmt::format("World/ChessBoard_0/Line{}/Plate{}", cell.y, cell.x); }
};

}  // namespace game
