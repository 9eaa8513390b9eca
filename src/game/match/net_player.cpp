/*
 * Creates the records of online seats and carries them through sending, merging and settling.
 * PrepareToSend must pack the hero lists before ToJson writes the record, and DeparseOnGet must
 * unpack a received one before ChangeData takes its lists over. ChangeData replaces the values in
 * one step and clears or rebuilds boards only as its options ask. CalcLevelResult and AddExpPoint
 * apply the shared match rules to any seat, but ask for visuals only for the client's own.
 */
#include "game/match/net_player.h"

#include <algorithm>

#include "game/battle/gamefield.h"
#include "game/battle/mini_character_data.h"
#include "game/config/config.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/cosmetics.h"
#include "game/match/economy.h"
#include "game/match/i_game_manager.h"
#include "game/match/settlement_view.h"
#include "game/match/units.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"

namespace game {
namespace {

/// Longer than any account's id, so that nobody takes a bot's record for their own.
constexpr int shortestBotId = 50;
constexpr int longestBotId = 99;
/// A bot's rating lies within one part in this many of the master's.
constexpr int botRatingSpread = 100;

NetPlayer NewRecord(int seat, std::int32_t now) {
  NetPlayer record;
  record.playerIndex = seat;
  record.startTime = now;
  record.playerHealth = maxPlayerHealth;
  // The starting gold counts as earned, so both totals begin equal.
  record.gold = record.earnedGold = startingGold;
  return record;
}

}  // namespace

NetPlayer NetPlayer::ForMember(int seat, const net::Member& member, std::int32_t now) {
  const auto property = [&member](const char* key) {
    const auto found = member.properties.find(key);
    return found == member.properties.end() ? 0 : found->second;
  };
  NetPlayer record = NewRecord(seat, now);
  record.playerID = member.userId;
  record.playerName = member.nickname;
  // Brings the rating into the range that IsSound demands. Without this, a claim of 200,000 would
  // make FromJson refuse the seat's whole record.
  record.playerRating = std::clamp(property(ratingKey), 0, maxRating);
  record.cusomIconID = property(iconIndexKey);
  record.customFieldID = property(landIndexKey);
  record.customWeatherID = property(weatherIndexKey);
  record.DropUnknownCosmetics();
  return record;
}

NetPlayer NetPlayer::ForBot(int seat, int masterRating, std::int32_t now) {
  NetPlayer record = NewRecord(seat, now);
  record.isBot = true;
  record.playerID = MM::RandomString(Random::Range(shortestBotId, longestBotId + 1));
  record.playerName = Random::Pick(Config::botNames());
  record.cusomIconID = Random::Range(0, CosmeticCount(ShopItems::ICONS));
  record.customFieldID = Random::Range(0, CosmeticCount(ShopItems::FIELDS));
  if (masterRating != noRating) {
    // A master rating of 1500 gives a spread of 15 to either side; below 100 the division gives 0.
    // Without ratings the bot keeps 0.
    const int spread = masterRating / botRatingSpread;
    record.playerRating = Random::Range(masterRating - spread, masterRating + spread);
  }
  return record;
}

void NetPlayer::DropUnknownCosmetics() {
  cusomIconID = KnownCosmetic(ShopItems::ICONS, cusomIconID);
  customFieldID = KnownCosmetic(ShopItems::FIELDS, customFieldID);
  customWeatherID = KnownCosmetic(ShopItems::WEATHER, customWeatherID);
}

void NetPlayer::PrepareToSend() {
  playerHandJSON = MiniCharacterData::Parse(playerHandCharacters);
  playerBoardJSON = MiniCharacterData::Parse(playerBoardCharacters);
  enemiesHandJSON = MiniCharacterData::Parse(enemiesHandCharacters);
  enemiesBoardJSON = MiniCharacterData::Parse(enemiesBoardCharacters);
  // Until the flag is set, the "last" texts follow the current ones. Afterwards they keep the
  // heroes of an earlier send, even when the lists have since been emptied.
  if (isReturnLatestChars) return;
  lastCharactersInHandJSON = playerHandJSON;
  lastCharactersOnBoardJSON = playerBoardJSON;
}

void NetPlayer::DeparseOnGet() {
  // FromJson has checked the texts.
  const auto unpack = [](const std::string& packed) { return MiniCharacterData::DeParseList(packed).value(); };
  playerHandCharacters = unpack(playerHandJSON);
  playerBoardCharacters = unpack(playerBoardJSON);
  enemiesHandCharacters = unpack(enemiesHandJSON);
  enemiesBoardCharacters = unpack(enemiesBoardJSON);
  // A hand text may unpack to no places at all. AddCharacterToHand looks for a null place, so the
  // ten empty ones have to be put back.
  if (playerHandCharacters.empty()) ClearPlayersHand();
}

void NetPlayer::ChangeData(const NetPlayer& received, const MergeOptions& options) {
  // The new state is prepared in a copy, because the old boards must stay reachable through this
  // record until they have been destroyed.
  NetPlayer merged = received;
  merged.playerIndex = playerIndex;
  merged.playerID = playerID;
  merged.playerName = playerName;
  const bool isOut = merged.playerHealth < 1;
  // The four current texts are not taken from the received record: they stay as this record last
  // had them, or become empty once the seat's health is below 1. The two "last" texts do come from
  // the received record.
  for (const auto packed : {&NetPlayer::playerHandJSON, &NetPlayer::playerBoardJSON, &NetPlayer::enemiesHandJSON,
                            &NetPlayer::enemiesBoardJSON}) {
    merged.*packed = isOut ? "" : this->*packed;
  }
  if (isOut) {
    merged.ClearPlayersHand();
    merged.ClearEnemiesHand();
    merged.playerBoardCharacters.clear();
    merged.enemiesBoardCharacters.clear();
  }

  // Has to happen before the assignment below, which replaces the lists that lead to the old
  // units.
  if (options.clearPlayerBoard) DestroyUnits(playerBoardCharacters);
  if (options.clearEnemiesBoard) DestroyUnits(enemiesBoardCharacters);
  if (options.clearField) MM::GameManager().GetPlayerField(playerIndex).ClearBattlefield();
  *this = std::move(merged);
  if (auto* page = GetUIClass<GamePage>(); page && options.clearHandPanel) page->ClearAllData();
  // Both builders read this record's own lists, so they run only after the received heroes have
  // been moved in.
  if (options.initPlayerBoard) InitPlayerBoard();
  if (options.initEnemiesBoard) InitEnemiesBoard();
}

void NetPlayer::InitPlayerBoard() { BuildBoardHeroes(*this, playerIndex); }

void NetPlayer::InitEnemiesBoard() { MM::GameManager().GenerateEnemyHand(enemiesBoardCharacters, playerIndex); }

void NetPlayer::AddExpPoint(int points, bool isUseVisual) {
  // At the top level the points are dropped, not stored.
  if (playerLvl >= maxPlayerLevel) return;
  const int levelsGained = AddExperience(*this, points);
  if (isUseVisual && playerIndex == MM::OnlineManager().MyIndex()) ShowExperience(levelsGained);
}

void NetPlayer::CalcLevelResult(RoundResult result, const BattleController* battle, bool isShowDamage) {
  IOnlineManager& online = MM::OnlineManager();
  const bool isOwn = playerIndex == online.MyIndex();
  const UnitList survivors = battle ? SurvivingEnemies(*battle) : enemiesBoardCharacters;
  const int damage = CalculateDamage(survivors);
  const int goldBefore = gold;
  // Drops what is still pending from an earlier round before SettleRound works on the record.
  ClearPendingIncome();
  SettleRound(*this, result, damage);
  // Counts only what the settlement changed: gold going from 20 to 23 adds 3, and a fall would be
  // subtracted.
  earnedGold += gold - goldBefore;
  ++currentLvl;

  if (isOwn && gold > goldBefore) ShowGoldGain();
  if (result != RoundResult::LOSE) return;
  // A loss is shown only while the player watches their own seat; the gold gain above does not
  // depend on the watched seat.
  if (isOwn && playerIndex == online.SelectedPlayerIndex()) ShowLoss(survivors, isShowDamage);
  // Creeps and an unpaired round have negative values, so there is no seat to credit with the
  // damage.
  if (opponentIndex >= 0) online.UpdatePlayerDamage(opponentIndex, damage);
}

}  // namespace game
