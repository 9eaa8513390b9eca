/*
 * Turns units into compact JSON and back. Writing keeps only what identifies and places a unit;
 * reading finds the original in CharacterDataHolder by Id, clones it and sets level and cell on
 * the clone. The readers run through Attempt, which turns malformed JSON and BadRecord alike into
 * a logged refusal and an empty optional. One bad entry refuses the whole list.
 */
#include "game/battle/mini_character_data.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/gamefield.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

struct BadRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json Write(const UnitPtr& unit) {
  if (!unit) return nullptr;
  return {{"Id", unit->id},
          {"IsCreep", unit->isCreep},
          {"Lvl", unit->level},
          {"X", unit->chacheCoords.x},
          {"Y", unit->chacheCoords.y}};
}

/// The library would cut a fraction off, and wrap a number that is too large.
int ReadInt(const Json& record, const char* key) {
  const Json& value = record.at(key);
  // Tested as a double, so a huge number cannot wrap before the comparison. The range is
  // symmetric: -2147483647 passes, -2147483648 is refused.
  if (!value.is_number_integer() || std::abs(value.get<double>()) > std::numeric_limits<int>::max()) {
    throw BadRecord(std::string(key) + " is not a whole number");
  }
  return value.get<int>();
}

UnitPtr Read(const Json& json) {
  if (json.is_null()) return nullptr;
  const MiniCharacterData record{ReadInt(json, "Id"), json.at("IsCreep").get<bool>(), ReadInt(json, "Lvl"),
                                 ReadInt(json, "X"), ReadInt(json, "Y")};
  const auto& holder = CharacterDataHolder::Get();
  const UnitPtr original = record.IsCreep ? holder.FindCreep(record.Id) : holder.FindHero(record.Id);
  // Must come before the level test, which reads the original. Levels 0 to 2 pass for any unit,
  // but a 5 only when the original's own level is 5.
  if (!original) throw BadRecord("unknown Id");
  // A creep's own level may be higher than any star.
  if ((record.Lvl < 0 || record.Lvl >= starCount) && record.Lvl != original->level) throw BadRecord("no such Lvl");

  UnitPtr unit = original->Clone();
  unit->level = record.Lvl;
  unit->coordPos = unit->chacheCoords = {record.X, record.Y};
  return unit;
}

UnitList ReadList(std::string_view text) {
  UnitList units;
  // Json::parse throws on an empty text, so this case has to leave first.
  if (text.empty()) return units;
  const Json list = Json::parse(text);
  if (!list.is_array()) throw BadRecord("not a list");
  for (const Json& entry : list) units.push_back(Read(entry));
  return units;
}

UnitList ReadBoard(std::string_view text) {
  UnitList units = ReadList(text);
  for (const UnitPtr& unit : units) {
    if (!unit || Gamefield::IsOutOfRangeBoard(unit->coordPos)) throw BadRecord("an entry is not on the board");
  }
  return units;
}

template <class Result>
std::optional<Result> Attempt(Result (*read)(std::string_view), std::string_view text) {
  const auto refuse = [](const std::exception& error) {
    engine::console::Log(std::string("Refused a hero record: ") + error.what());
    return std::nullopt;
  };
  // Only these two kinds of exception mean a bad text; anything else, such as a failed allocation,
  // passes on to the caller.
  try {
    return read(text);
  } catch (const Json::exception& error) {
    return refuse(error);
  } catch (const BadRecord& error) {
    return refuse(error);
  }
}

}  // namespace

std::string MiniCharacterData::Parse(const UnitPtr& unit) { return Write(unit).dump(); }

std::string MiniCharacterData::Parse(const UnitList& units) {
  Json list = Json::array();
  for (const UnitPtr& unit : units) {
    if (!unit || !unit->isSummoned) list.push_back(Write(unit));
  }
  return list.dump();
}

std::optional<UnitPtr> MiniCharacterData::DeParse(std::string_view text) {
  // The text "null" gives an optional that holds a null unit, which is not the empty optional of a
  // refusal.
  return Attempt<UnitPtr>([](std::string_view record) { return Read(Json::parse(record)); }, text);
}

std::optional<UnitList> MiniCharacterData::DeParseList(std::string_view text) { return Attempt(ReadList, text); }

std::optional<UnitList> MiniCharacterData::DeParseBoard(std::string_view text) { return Attempt(ReadBoard, text); }

}  // namespace game
