// Bot nicknames are composed: a first word joined to a second.
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text.h"
#include "game/config/config.h"

namespace game {
namespace {

// Builds the list of bot nicknames on the first call of botNames, which then hands out that same
// list. ComposeNames pairs each first word with each second word, spells a few fixed positions
// differently, cuts the list to length and appends repeats. Positions follow from the order and
// number of words, so editing either list moves the special spellings.
constexpr std::string_view firstWords =
    "Amber Ashen Bitter Black Blue Bold Brass Brave Briar Bright Cinder Clever Cold Copper Crimson Dapper Dawn Dizzy "
    "Dusk Dusty Ember Fabled Fancy Feral Frost Gentle Gilded Gloomy Grim Grumpy Hazel Hollow Humble Iron Ivory Jade "
    "Jolly Lazy Little Lone Lucky Merry Misty Moon Mossy Nimble Noble Odd Pale Quiet Rusty Salty Silver Sleepy Sly "
    "Storm Swift Wild";
constexpr std::string_view secondWords =
    "Acorn Anvil Arrow Badger Bard Baron Bear Beetle Biscuit Blade Boar Candle Comet Crow Dagger Drake Falcon Fern "
    "Ferret Finch Fox Gambit Goblin Goose Hammer Hare Hawk Heron Hound Jester Kettle Knight Lantern Lynx Mage Magpie "
    "Monk Moth Newt Otter Owl Pawn Pebble Pickle Pilgrim Raven Rook Sage Sparrow Squire Stag Thistle Toad Turnip "
    "Viper Walrus Wolf Wren";

// 58 first and 58 second words give 3364 pairs, and the cut drops the last 12. With fewer than
// 3352 pairs, resize would add empty names.
constexpr std::size_t differentNames = 3352;
constexpr std::size_t repeatedNames = 94;

/// A few are written as some players write theirs.
constexpr std::size_t hyphenated[] = {217, 1409, 2663};
constexpr std::size_t tagged = 3001;

std::vector<std::string> ComposeNames() {
  std::vector<std::string> names;
  for (const std::string_view first : engine::Split(firstWords)) {
    for (const std::string_view second : engine::Split(secondWords)) {
      const std::size_t at = names.size();
      if (at == tagged) {
        names.push_back(fmt::format("[{}]_{}", first, second));
      } else {
        names.push_back(fmt::format("{}{}{}", first, std::ranges::count(hyphenated, at) ? "-" : "", second));
      }
    }
  }
  names.resize(differentNames);
  // 3352 / 94 is 35 in whole numbers, so names 0, 35, 70 and on to 3255 are repeated, and the list
  // ends up 3446 long.
  for (std::size_t i = 0; i < repeatedNames; ++i) names.push_back(names[i * (differentNames / repeatedNames)]);
  return names;
}

}  // namespace

const std::vector<std::string>& Config::botNames() {
  static const std::vector<std::string> names = ComposeNames();
  return names;
}

}  // namespace game
