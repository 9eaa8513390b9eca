// A seat's record as it travels: one JSON object, with its members in the order listed here.
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "game/match/net_player.h"
#include "game/match/record_checks.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Ties a JSON key to the record field behind it. The variant lists the field types that can
// travel, and std::visit in FromJson needs a Read overload for each of them, so a new type calls
// for both.
struct Member {
  const char* name;
  std::variant<int NetPlayer::*, bool NetPlayer::*, std::string NetPlayer::*, std::vector<int> NetPlayer::*,
               ShopGrid NetPlayer::*>
      field;
};

// ToJson and FromJson both walk this table, so a field added here is written and read, and a field
// left out does not travel. The hero lists are left out on purpose of size and form: they go as
// their packed texts. Fields inherited from MatchRecord fit too, since a pointer to a base's
// member converts to one of the derived class.
const Member members[]{
    {"playerIndex", &NetPlayer::playerIndex},
    {"playerID", &NetPlayer::playerID},
    {"playerName", &NetPlayer::playerName},
    {"isReady", &NetPlayer::isReady},
    {"isInFight", &NetPlayer::isInFight},
    {"isBot", &NetPlayer::isBot},
    {"startTime", &NetPlayer::startTime},
    {"endTime", &NetPlayer::endTime},
    {"earnedGold", &NetPlayer::earnedGold},
    {"playerLvl", &NetPlayer::playerLvl},
    {"currentLvl", &NetPlayer::currentLvl},
    {"playerHealth", &NetPlayer::playerHealth},
    {"gold", &NetPlayer::gold},
    {"exp", &NetPlayer::exp},
    {"opponentIndex", &NetPlayer::opponentIndex},
    {"fightedOpponents", &NetPlayer::fightedOpponents},
    {"winStreak", &NetPlayer::winStreak},
    {"loseStreak", &NetPlayer::loseStreak},
    {"playerRating", &NetPlayer::playerRating},
    {"winCount", &NetPlayer::winCount},
    {"loseCount", &NetPlayer::loseCount},
    {"maxWinStreak", &NetPlayer::maxWinStreak},
    {"prevCharactersToBuy", &NetPlayer::prevCharactersToBuy},
    {"charactersToBuy", &NetPlayer::charactersToBuy},
    {"isShopLocked", &NetPlayer::isShopLocked},
    {"isLatestCharsWasReturn", &NetPlayer::isLatestCharsWasReturn},
    {"isReturnLatestChars", &NetPlayer::isReturnLatestChars},
    {"cusomIconID", &NetPlayer::cusomIconID},
    {"customFieldID", &NetPlayer::customFieldID},
    {"customWeatherID", &NetPlayer::customWeatherID},
    {"PlayerHandJSON", &NetPlayer::playerHandJSON},
    {"PlayerBoardJSON", &NetPlayer::playerBoardJSON},
    {"EnemiesHandJSON", &NetPlayer::enemiesHandJSON},
    {"EnemiesBoardJSON", &NetPlayer::enemiesBoardJSON},
    {"LastCharactersInHandJSON", &NetPlayer::lastCharactersInHandJSON},
    {"LastCharactersOnBoardJSON", &NetPlayer::lastCharactersOnBoardJSON},
    {"baseIncomeGold", &NetPlayer::baseIncomeGold},
    {"interestIncomeGold", &NetPlayer::interestIncomeGold},
    {"streakIncomeGold", &NetPlayer::streakIncomeGold},
};

// Holds in both directions, as CalcLevelResult adds a difference that may be negative.
constexpr int maxEarnedGold = 1'000'000;

// Each answers false for a value of another type. Null stands for an empty text or list.

bool Read(const Json& json, int& value) {
  using Limits = std::numeric_limits<int>;
  // The range is tested as a double, which holds every int exactly, because get<int>() would
  // convert a larger number without an error. So 3000000000 is refused, and 2.0 as well, since it
  // is stored as a floating-point number.
  if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max()) {
    return false;
  }
  value = json.get<int>();
  return true;
}

bool Read(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean();
}

bool Read(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  // Null passes without touching the value, which in FromJson is still the new record's empty
  // string.
  return json.is_string() || json.is_null();
}

bool Read(const Json& json, std::vector<int>& values) {
  if (!json.is_array()) return json.is_null();
  // Each item is read into a fresh element at the end. The first unfit item stops the walk and
  // leaves the list half filled, which does no harm because FromJson then drops the record.
  return std::ranges::all_of(json, [&values](const Json& item) { return Read(item, values.emplace_back()); });
}

template <class T, std::size_t size>
bool Read(const Json& json, std::array<T, size>& values) {
  // The length is part of the type, so one item too few or too many is refused. Null is refused
  // too, unlike for a text or a vector.
  if (!json.is_array() || json.size() != size) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (!Read(json[i], values[i])) return false;
  }
  return true;
}

// Runs from -2 to 7: unpaired, creeps, then the eight seats.
bool IsOpponent(int index) { return index >= NetPlayer::unpaired && index < seatCount; }

bool IsSoundHand(const std::string& packed) {
  const auto hand = UnpackHand(packed);
  // Either no places or all ten, because a hero's index in the list is its place in the hand. A
  // text with nine places is refused.
  return hand && (hand->empty() || std::ssize(*hand) == playersHandMaxCount);
}

// Checks values once their types are known to fit. Each packed text is unpacked here on trial and
// the result thrown away, which is what lets DeparseOnGet unpack without a test of its own.
bool IsSound(const NetPlayer& record) {
  const bool seatsExist = record.playerIndex >= 0 && record.playerIndex < seatCount &&
                          IsOpponent(record.opponentIndex) && std::ranges::all_of(record.fightedOpponents, IsOpponent);
  const bool totalsFit = record.playerRating >= 0 && record.playerRating <= NetPlayer::maxRating &&
                         record.earnedGold >= -maxEarnedGold && record.earnedGold <= maxEarnedGold;
  return seatsExist && totalsFit && HasSoundNumbers(record) && IsSoundOffer(record.charactersToBuy) &&
         IsSoundOffer(record.prevCharactersToBuy) && IsSoundHand(record.playerHandJSON) &&
         IsSoundHand(record.enemiesHandJSON) && IsSoundHand(record.lastCharactersInHandJSON) &&
         UnpackBoard(record.playerBoardJSON) && UnpackBoard(record.lastCharactersOnBoardJSON) &&
         UnpackEnemies(record.enemiesBoardJSON);
}

}  // namespace

std::string NetPlayer::ToJson() const {
  // The ordered variant keeps the table's order; plain Json would sort the keys by name.
  nlohmann::ordered_json json;
  for (const Member& member : members) {
    std::visit([&](auto field) { json[member.name] = this->*field; }, member.field);
  }
  // Bytes that are not valid UTF-8, in a player's name for instance, are replaced; the default
  // handler would throw. The indent of -1 keeps the text on one line.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<NetPlayer> NetPlayer::FromJson(std::string_view text) {
  // With exceptions turned off, a broken text gives a discarded value. That is no object, so the
  // next check catches it together with a bare list or number.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  NetPlayer record;
  for (const Member& member : members) {
    const auto value = json.find(member.name);
    // A missing key keeps the field's default, so a record without opponentIndex faces creeps.
    // Keys that the table lacks are ignored.
    if (value == json.end()) continue;
    if (!std::visit([&](auto field) { return Read(*value, record.*field); }, member.field)) return std::nullopt;
  }
  if (!IsSound(record)) return std::nullopt;
  record.DropUnknownCosmetics();
  return record;
}

}  // namespace game
