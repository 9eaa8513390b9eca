/*
 * Checks how enumerators are read and written, and whether the constant tables agree with
 * themselves: the odds for each level and cost, and the list of bot names. Nothing here needs a
 * fixture or changes any state.
 */
#include "game/config/config.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/data/document.h"
#include "game/config/enumerators.h"

namespace game {
namespace {

TEST(Enumerations, AreReadByNameOrValueAndWrittenByName) {
  EXPECT_EQ(ParseEnum<SoundCode>("buttonPressWrong"), SoundCode{29});
  EXPECT_EQ(ParseEnum<UIElementEnum>("35"), UIElementEnum::POPUP_BUY_VIP);
  EXPECT_EQ(NameOf(UIElementEnum{32}), "POPUP_MENU_INFO_POPUP");
  EXPECT_EQ(NameOf(AdsType::REWARDED), "REWARDED");
  // Numbers without an enumerator, names in lower case and trailing spaces are all refused.
  for (const char* text : {"31", "", "popup_shop", "16 "}) EXPECT_FALSE(ParseEnum<UIElementEnum>(text)) << text;

  const engine::Node hero = engine::ParseDocument(R"(<hero races="ORC DARK_ELF" range="FAR"/>)");
  EXPECT_EQ(hero.Get<std::vector<Race>>("races"), (std::vector{Race::ORC, Race::DARK_ELF}));
  // An unknown name in the data throws and does not fall back to some default range.
  EXPECT_THROW(hero.Get<Range>("range"), engine::DataError);
}

TEST(Config, TheOddsDrawnAreTheOddsShown) {
  for (int level = 0; level < 10; ++level) {
    int sum = 0;
    for (int cost = 0; cost < 5; ++cost) {
      // The second table holds running sums of the first, with zeros once 100 has been reached.
      // Odds of 70, 30, 0, 0, 0 are stored as 70, 100, 0, 0, 0. The flag is taken before adding,
      // so the entry that reaches 100 keeps it.
      const bool complete = sum == 100;
      sum += Config::charactersChances[level][cost];
      EXPECT_EQ(Config::charactersChancesRandom[level][cost], complete ? 0 : sum) << level;
    }
    EXPECT_EQ(sum, 100) << level;
  }
}

TEST(Config, BotNamesAreSingleWordsAndFewRepeat) {
  const auto& names = Config::botNames();
  EXPECT_EQ(names.size(), 3446);
  // So 94 entries repeat an earlier name.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 3352);
  const auto count = [&](char c) {
    return std::ranges::count_if(names, [c](const std::string& name) { return name.find(c) != std::string::npos; });
  };
  for (const std::string& name : names) {
    EXPECT_TRUE(name.size() >= 2 && name.size() <= 21) << name;
    const auto isAllowed = [](char c) {
      return std::isalpha(c) || std::string_view("-_[]").find(c) != std::string_view::npos;
    };
    EXPECT_TRUE(std::ranges::all_of(name, isAllowed)) << name;
  }
  EXPECT_GT(count('-'), 0);
  EXPECT_LT(count('-'), 10);
  EXPECT_EQ(count('_'), 1);
  EXPECT_EQ(count('['), 1);
}

}  // namespace
}  // namespace game
