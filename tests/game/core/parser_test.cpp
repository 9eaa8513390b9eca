/*
 * Writes game values to text with Parse, reads the same text back with DeParse, and expects the
 * two to agree. Hero and Visit list their fields in parserMembers, which gives the parser the
 * fields and their order. The separator depends on nesting depth, so the same list looks different
 * alone and inside a struct.
 */
#include "game/core/parser.h"

#include "game/config/enumerators.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace Parser;
using TextForm = support::WorldTest;

struct Hero {
  std::string name;
  std::vector<int> cells;
  Race race{};
  std::optional<int> star;

  static constexpr auto parserMembers = std::tuple{&Hero::name, &Hero::cells, &Hero::race, &Hero::star};
  bool operator==(const Hero&) const = default;
};

/// Ends in a value that may be missing, but is not a number.
struct Visit {
  int round = 0;
  std::optional<DateTime> seen;

  static constexpr auto parserMembers = std::tuple{&Visit::round, &Visit::seen};
  bool operator==(const Visit&) const = default;
};

// T cannot be deduced from text alone, so DeParse gets it from the value passed in.
template <class T>
void ExpectBothWays(const T& value, std::string_view text) {
  EXPECT_EQ(Parser::Parse(value), text);
  EXPECT_TRUE(DeParse<T>(text) == value) << text;
}

TEST_F(TextForm, EveryKindIsWrittenAndReadBack) {
  ExpectBothWays(std::vector{1, -2, 3}, "1☭-2☭3");
  ExpectBothWays(std::vector<int>{}, "");
  ExpectBothWays(std::optional<std::vector<int>>{}, "null");
  // One missing element is written nullElem, which keeps it apart from the plain null of a missing
  // list.
  ExpectBothWays(std::vector<std::optional<std::string>>(1), "nullElem");
  ExpectBothWays(std::vector<std::optional<std::string>>{"a", std::nullopt}, "a☭null");
  ExpectBothWays(std::map<std::string, int>{{"a", 1}, {"b", 2}}, "a☭1☭b☭2");
  ExpectBothWays(std::map<Race, bool>{{Race::ELF, true}}, "ELF☭1");
  ExpectBothWays(Color32{255, 0, 10, 128}, "255☭0☭10☭128");
  ExpectBothWays(2.5f, "2.5");
  ExpectBothWays(TimeSpan(26h + 3min + 4s), "1.02:03:04");
  ExpectBothWays(TimeSpan(-1.5s), "-00:00:01.5000000");
  ExpectBothWays(DateTime{}, "621355968000000000");
  ExpectBothWays(Hero{"Ada", {1, 2}, Race::HUMAN, 2}, "Ada☭1☢2☭3☭2☭");
  // Inside a list each separator moves one level down: fields are split by ☢ and cells by ❤,
  // leaving ☭ between the heroes.
  ExpectBothWays(std::vector{Hero{"A", {1, 2}}, Hero{"B"}}, "A☢1❤2☢0☢null☢☭B☢☢0☢null☢");
  ExpectBothWays(Visit{3, DateTime{}}, "3☭621355968000000000☭");
  ExpectBothWays(Visit{3}, "3☭null☭");
}

TEST_F(TextForm, APieceIsFoundFromEitherEnd) {
  EXPECT_EQ(FindeType<int>("4☀5☀6", 1, 0), 5);
  // A negative index counts from the end, so -1 picks "5☭6", which is then read as a list.
  EXPECT_EQ(FindeType<std::vector<int>>("4☀5☭6", -1, 0), (std::vector{5, 6}));
  EXPECT_ANY_THROW(FindeType<int>("4☀5", -3, 0));
}

TEST_F(TextForm, WhatDoesNotFitIsRefused) {
  EXPECT_ANY_THROW(DeParse<int>("12x"));
  EXPECT_ANY_THROW(DeParse<Hero>("Ada☭1"));
  EXPECT_ANY_THROW(DeParse<Color32>("256☭0☭0☭0"));
  EXPECT_ANY_THROW(Parser::Parse(std::vector{1, 2}, 9));
}

}  // namespace
}  // namespace game
