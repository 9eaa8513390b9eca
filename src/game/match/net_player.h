// The record of one seat of an online match. The online service keeps eight for as long as it is in the room, and
// they travel between the clients as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/enumerators.h"
#include "game/core/i_data_manager.h"
#include "game/match/match_record.h"

namespace net {
struct Member;
}

namespace game {

class BattleController;

// The keys of the properties that a member brings into a room.
inline constexpr char ratingKey[] = "RATING";
inline constexpr char iconIndexKey[] = "CURRENT_ICON_INDEX";
inline constexpr char landIndexKey[] = "CURRENT_LAND_INDEX";
inline constexpr char weatherIndexKey[] = "CURRENT_WEATHER_INDEX";

/// What ChangeData does besides taking over the values.
struct MergeOptions {
  bool clearPlayerBoard = false;
  bool clearEnemiesBoard = false;
  bool clearField = false;
  bool initPlayerBoard = false;
  bool initEnemiesBoard = false;
  bool clearHandPanel = false;
};

struct NetPlayer : MatchRecord {
  // Values of `opponentIndex` that are no seat.
  static constexpr int creepOpponent = -1;
  static constexpr int unpaired = -2;
  /// For a bot in a room without ratings.
  static constexpr int noRating = -1;
  /// More than anybody can earn: a member who claims more is given this.
  static constexpr int maxRating = 100'000;

  /// `now` is the server's timestamp. A property that the member lacks counts as 0.
  static NetPlayer ForMember(int seat, const net::Member& member, std::int32_t now);
  static NetPlayer ForBot(int seat, int masterRating, std::int32_t now);
  /// Nothing unless the whole record, its packed heroes included, is sound. An unknown cosmetic becomes 0.
  /// The hero lists stay empty until DeparseOnGet.
  static std::optional<NetPlayer> FromJson(std::string_view text);
  /// With the heroes as PrepareToSend last packed them.
  std::string ToJson() const;

  /// Packs the hero lists into their texts.
  void PrepareToSend();
  /// Makes new hero lists from their texts.
  void DeparseOnGet();
  /// Takes over a received record's values and heroes, but not its seat, id and name.
  void ChangeData(const NetPlayer& received, const MergeOptions& options);
  void ClearEnemiesHand() { enemiesHandCharacters = EmptyHand(); }
  /// Builds the seat's heroes on its board.
  void InitPlayerBoard();
  void InitEnemiesBoard();

  /// The page shows it only with `isUseVisual`, and only for the own seat.
  void AddExpPoint(int points, bool isUseVisual);
  /// Settles the seat's round. Without a battle, a loss is charged for the whole enemy line-up.
  void CalcLevelResult(RoundResult result, const BattleController* battle, bool isShowDamage);

  int playerIndex = 0;
  std::string playerID;  ///< An account's id, or a bot's random one.
  bool isReady = false;
  bool isInFight = false;
  bool isBot = false;
  std::int32_t startTime = 0;  ///< Server timestamps.
  std::int32_t endTime = 0;    ///< 0 until the seat is out.
  int earnedGold = 0;
  int opponentIndex = creepOpponent;
  std::vector<int> fightedOpponents;
  int playerRating = 0;
  ShopGrid prevCharactersToBuy = emptyShopGrid;
  ShopGrid charactersToBuy = emptyShopGrid;
  bool isShopLocked = false;
  bool isLatestCharsWasReturn = false;  ///< The seat is out, and its heroes are back in the pool.
  bool isReturnLatestChars = false;     ///< The seat is out: the two "last" texts no longer change.
  int cusomIconID = 0;
  int customFieldID = 0;
  int customWeatherID = 0;
  std::string playerHandJSON;
  std::string playerBoardJSON;
  std::string enemiesHandJSON;
  std::string enemiesBoardJSON;
  std::string lastCharactersInHandJSON;
  std::string lastCharactersOnBoardJSON;
  UnitList enemiesHandCharacters = EmptyHand();

 private:
  void DropUnknownCosmetics();
};

}  // namespace game
