// The game's fixed numbers and tables. Times are in seconds; stars, places and player levels count from 0.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace game {

struct Config {
  Config() = delete;

  // Match timing.
  static constexpr float battleTime = 40;
  /// By round index: below 5, 5 to 9, 10 to 20, 21 and above.
  static constexpr std::array<float, 4> shoppingTimeArr{15, 20, 25, 30};
  static constexpr float waitBattleTime = 5.3f;
  static constexpr float waitShopTime = 3;
  static constexpr float waitShopTimeTutorial = 2;
  static constexpr float botsFillDelay = 10;

  /// Health lost: below the first the screen shakes gently, above the second hard.
  static constexpr std::array shakeLimits{5, 12};
  /// The experience needed to leave each level. The last is only ever shown.
  static constexpr std::array playerExperienceSteps{1, 1, 2, 4, 8, 16, 24, 32, 40, 1};

  // The tutorial's heroes, by id.
  static constexpr std::array tutorialShopFirstWave{13, 15, 6, 23, 19};
  static constexpr std::array tutorialShopSecondWave{0, 11, 13, 22, 13};
  static constexpr std::array tutorialSecondWaveBattleId{7, 12};

  // Online standings, by final place.
  static constexpr std::array ratingChanging{80, 64, 48, 32, -33, -49, -65, -81};
  static constexpr std::array onlineWinningAward{3, 2, 1, 0, 0, 0, 0, 0};
  static constexpr int MaxCrownInDay = 15;
  static constexpr int MaxVipCrownInDay = 50;

  // The hero shop and its pool.
  static constexpr int priceOfRoll = 2;
  static constexpr int priceOfAdditionalExp = 4;
  static constexpr int countOfAdditionalExp = 4;
  static constexpr int copiesOf1GoldHeroes = 45;
  static constexpr int copiesOf2GoldHeroes = 30;
  static constexpr int copiesOf3GoldHeroes = 25;
  static constexpr int copiesOf4GoldHeroes = 15;
  static constexpr int copiesOf5GoldHeroes = 10;
  /// Percent, by player level and then by cost - 1.
  static constexpr int charactersChances[10][5]{
      {100, 0, 0, 0, 0},  {70, 30, 0, 0, 0},   {60, 35, 5, 0, 0},   {50, 35, 15, 0, 0},  {40, 35, 23, 2, 0},
      {33, 30, 30, 7, 0}, {30, 30, 30, 10, 0}, {24, 30, 30, 15, 1}, {22, 30, 25, 20, 3}, {19, 25, 25, 25, 6},
  };
  /// The same as running sums, which end at 100.
  static constexpr int charactersChancesRandom[10][5]{
      {100, 0, 0, 0, 0},    {70, 100, 0, 0, 0},   {60, 95, 100, 0, 0},   {50, 85, 100, 0, 0},   {40, 75, 98, 100, 0},
      {33, 63, 93, 100, 0}, {30, 60, 90, 100, 0}, {24, 54, 84, 99, 100}, {22, 52, 77, 97, 100}, {19, 44, 69, 94, 100},
  };

  static constexpr std::array<std::string_view, 12> loadingTips{
      "Sometimes, saving gold is stronger than just spending it. Interest income really adds up!",
      "Positioning is important! Make sure you place your units in a way that maximizes their potential.",
      "Good luck and have fun!",
      "Some units and synergies are strong early, but weak later. Be sure to switch up your composition when "
      "necessary!",
      "You get extra gold if you are on a losing streak, so losing can sometimes be a winning strategy!",
      "Crowns that you earn can be spent on cool cosmetics in the shop!",
      "You cannot have more than 100 gold, so make sure you spend what you are earning!",
      "Your reserve can hold 9 heroes after round 15 and 10 heroes after round 25!",
      "A light blue aura around a hero in the store means that you own a copy or can purchase two copies!",
      "When you see an orange aura around a hero in the store, that means you can upgrade that hero!",
      "The hero pool you are purchasing from is shared, so you have a chance to build a stronger team with heroes that "
      "other players are not using!",
      "Press on a hero's name in the store to see its base stats!",
  };

  /// The bots' nicknames. A few stand twice, and are drawn twice as often.
  static const std::vector<std::string>& botNames();

  // By star: what a few heroes have in place of the usual growth.
  static constexpr std::array veteranHealerHealth{400, 800, 1500};
  static constexpr std::array magicResistSteps{10, 20, 30};
  static constexpr std::array honorGuardArmor{5, 7, 9};
  static constexpr std::array desertGuideHealth{500, 1000, 1900};
  static constexpr std::array soulrSeekerHealth{650, 1300, 2300};
  static constexpr std::array acidicBroodArmor{6, 8, 10};
  static constexpr std::array wurmTamerHealth{800, 1600, 3000};
  /// By star: the health that a surviving bat, crow or golem costs the loser.
  static constexpr std::array transformersDamage{5, 5, 7};

  // Cosmetics, in crowns.
  /// A random icon, damage effect or victory effect.
  static constexpr std::array crownRoulettePrice{50, 300, 200};
  static constexpr int weatherPrice = 400;
  static constexpr int stagePrice = 400;
  static constexpr std::string_view vipStatusPrice = "$ 4.99";

  static inline const engine::Vec3 defaultCameraPosition{0, 7.1f, -4.2f};
  static constexpr int dailyReward = 3;
  static constexpr int dailyVipReward = 6;
};

}  // namespace game
