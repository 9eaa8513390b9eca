/*
 * Checks the record that a room member shares with its peers, from the text it is written as to
 * the state it is merged into. The fixture fills a record with heroes, creeps and offers and packs
 * it; the tests then write it, read it back, spoil single fields, merge it into another seat or
 * settle rounds on it. Hero lists travel as packed strings inside the JSON, so PrepareToSend has
 * to run before a record is written and DeparseOnGet after it is read, before the lists are used.
 */
#include "game/match/net_player.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/match/heroes.h"
#include "net/room_types.h"
#include "support/world_test.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

class RoomRecord : public support::WorldTest {
 protected:
  RoomRecord() {
    // Place 2 leaves two gaps before the hero, so the tests also see whether empty places survive
    // the trip ("- - 13*").
    record.playerHandCharacters[2] = NewHero(guard, 1);
    record.playerBoardCharacters = {NewHero(other, 0, {3, 2})};
    record.enemiesBoardCharacters = {NewCreep(3), NewHero(guard, 2, {1, 6})};
    record.charactersToBuy[0] = {guard, 1};
    record.fightedOpponents = {1, 4};
    // Packs the lists set above into their JSON strings, so it has to come after them.
    record.PrepareToSend();
  }

  // Initialized before the constructor's body runs. Icon 99 doesn't exist and is written as 0,
  // while field 2 is kept; -7 becomes the start time.
  NetPlayer record = NetPlayer::ForMember(
      3, {.userId = "A1", .nickname = "Ada", .properties = {{ratingKey, 1500}, {landIndexKey, 2}, {iconIndexKey, 99}}},
      -7);
};

TEST_F(RoomRecord, IsWrittenInTheFormThatPeersRead) {
  Json json = Json::parse(record.ToJson());
  for (Json& value : json) {
    // Replaces the packed hero lists, which are strings that begin with a bracket, so the
    // comparison covers names, order and plain values only. Real arrays such as charactersToBuy
    // are no strings and stay. The ordered JSON type keeps the fields in the order they were
    // written.
    if (value.is_string() && value.get<std::string>().starts_with('[')) value = "packed";
  }
  EXPECT_EQ(json.dump(),
            R"({"playerIndex":3,"playerID":"A1","playerName":"Ada","isReady":false,"isInFight":false,"isBot":false,)"
            R"("startTime":-7,"endTime":0,"earnedGold":1,"playerLvl":0,"currentLvl":0,"playerHealth":100,"gold":1,)"
            R"("exp":0,"opponentIndex":-1,"fightedOpponents":[1,4],"winStreak":0,"loseStreak":0,"playerRating":1500,)"
            R"("winCount":0,"loseCount":0,"maxWinStreak":0,)"
            R"("prevCharactersToBuy":[[-1,-1],[-1,-1],[-1,-1],[-1,-1],[-1,-1]],)"
            R"("charactersToBuy":[[13,1],[-1,-1],[-1,-1],[-1,-1],[-1,-1]],"isShopLocked":false,)"
            R"("isLatestCharsWasReturn":false,"isReturnLatestChars":false,"cusomIconID":0,"customFieldID":2,)"
            R"("customWeatherID":0,"PlayerHandJSON":"packed","PlayerBoardJSON":"packed","EnemiesHandJSON":"packed",)"
            R"("EnemiesBoardJSON":"packed","LastCharactersInHandJSON":"packed","LastCharactersOnBoardJSON":"packed",)"
            R"("baseIncomeGold":0,"interestIncomeGold":0,"streakIncomeGold":0})");
}

TEST_F(RoomRecord, ReadsBackAsItWasSent) {
  std::optional<NetPlayer> received = NetPlayer::FromJson(record.ToJson());
  ASSERT_TRUE(received);
  received->DeparseOnGet();
  EXPECT_EQ(Describe(received->playerHandCharacters), "- - 13*");
  // Packs again from the unpacked heroes, so the equality below covers both directions and not
  // just the strings that were received.
  received->PrepareToSend();
  EXPECT_EQ(received->ToJson(), record.ToJson());
}

TEST_F(RoomRecord, IsRefusedWholeForAnyUnsoundValue) {
  // Uses the real packer, so the text is well formed and only the heroes in it can be the reason
  // for a refusal.
  const auto board = [](const UnitList& units) {
    NetPlayer packer;
    packer.playerBoardCharacters = units;
    packer.PrepareToSend();
    return packer.playerBoardJSON;
  };
  // The record is at level 0 with one board place. 4'294'967'297 is 2^32 + 1 and would turn into a
  // harmless 1 if cut to 32 bits. Row 4 belongs to the enemy, column 8 lies off the board, and a
  // hero has at most two stars.
  const std::pair<const char*, Json> cases[]{
      {"playerIndex", 8},
      {"opponentIndex", -3},
      {"fightedOpponents", {1, 8}},
      {"playerLvl", 10},
      {"currentLvl", -1},
      {"playerHealth", 101},
      {"exp", 1},
      {"gold", "1"},
      {"gold", 4'294'967'297},
      {"baseIncomeGold", 2'147'483'647},
      {"isBot", 1},
      {"charactersToBuy", Json::parse("[[13,1]]")},
      {"charactersToBuy", Json::parse("[[55,1],[0,1],[0,1],[0,1],[0,1]]")},
      {"prevCharactersToBuy", Json::parse("[[-1,1],[0,1],[0,1],[0,1],[0,1]]")},
      {"PlayerHandJSON", "[null]"},
      {"PlayerHandJSON", "nonsense"},
      {"PlayerBoardJSON", "[null]"},
      {"PlayerBoardJSON", board({NewHero(guard, 3)})},
      {"PlayerBoardJSON", board({NewHero(guard, 0, {0, 4})})},
      {"PlayerBoardJSON", board({NewHero(guard), NewHero(other)})},
      {"LastCharactersOnBoardJSON", board({NewCreep(0)})},
      {"EnemiesBoardJSON", board({NewHero(guard, 0, {8, 0})})},
  };
  for (const auto& [key, value] : cases) {
    // Each case starts from the sound record and changes one field, so a refusal can only come
    // from that value.
    Json json = Json::parse(record.ToJson());
    json[key] = value;
    EXPECT_FALSE(NetPlayer::FromJson(json.dump())) << key << ' ' << value;
  }
  for (const char* text : {"", "[]", "{"}) EXPECT_FALSE(NetPlayer::FromJson(text)) << text;
  // Missing fields are no reason for a refusal, and an unknown field look falls back to 0 instead
  // of spoiling the record.
  EXPECT_EQ(NetPlayer::FromJson(R"({"customFieldID":6})").value().customFieldID, 0);
}

TEST_F(RoomRecord, AMergeKeepsWhoSitsThereAndEmptiesASeatThatIsOut) {
  NetPlayer seat = NetPlayer::ForBot(5, 1500, 0);
  const std::string botId = seat.playerID;
  record.gold = 42;
  seat.ChangeData(record, {});
  // The seat keeps its index and id and takes over the rest, such as the gold. Its heroes are
  // listed board first, then hand.
  EXPECT_EQ(std::tuple(seat.playerIndex, seat.playerID, seat.gold), std::tuple(5, botId, 42));
  EXPECT_EQ(Describe(seat.OwnedHeroes()), "15 13*");

  record.playerHealth = 0;
  record.isReturnLatestChars = true;
  // Both boards are asked for, yet a seat without health ends up with no heroes. Its last line-up
  // remains in the packed string.
  seat.ChangeData(record, {.initPlayerBoard = true, .initEnemiesBoard = true});
  seat.PrepareToSend();
  EXPECT_EQ(Describe(seat.OwnedHeroes()), "");
  EXPECT_EQ(seat.lastCharactersOnBoardJSON, record.playerBoardJSON);
}

TEST_F(RoomRecord, ASettlementSetsThisRoundsIncomeAndCountsWhatWasEarned) {
  record.currentLvl = 5;
  record.gold = 99;
  record.CalcLevelResult(RoundResult::WIN, nullptr, false);
  record.CalcLevelResult(RoundResult::WIN, nullptr, false);
  // The first win adds a coin up to the limit of 100, the second adds none, so earnedGold goes
  // from 1 to 2. The pending income is replaced, not summed: 5 base and 5 interest make 10, not
  // 20, and a streak of two pays nothing.
  EXPECT_EQ(std::tuple(record.gold, record.earnedGold, record.PendingIncome()), std::tuple(100, 2, 10));

  record.CalcLevelResult(RoundResult::LOSE, nullptr, false);
  EXPECT_EQ(record.playerHealth, 100 - 9 - 5) << "without a battle the whole line-up is charged";
  // Three settlements move the round from 5 to 8.
  EXPECT_EQ(record.currentLvl, 8);
}

}  // namespace
}  // namespace game
