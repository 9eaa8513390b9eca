// What the match asks of the tutorial, and the tutorial's phases.
#pragma once

namespace game {

/// The tutorial's phase; -1 in any other match.
int TutorialPhase();
/// Moves the tutorial on, if it runs.
void AdvanceTutorialTo(int phase);

namespace tutorial {

inline constexpr int welcome = 0;
inline constexpr int firstPurchase = 1;
inline constexpr int handLesson = 2;
inline constexpr int closeFirstShop = 3;
inline constexpr int pressFirstCard = 5;
inline constexpr int firstPlacement = 6;
inline constexpr int firstHeroPlaced = 7;
inline constexpr int attacksLesson = 8;
inline constexpr int manaLesson = 9;
inline constexpr int skillLesson = 10;
/// While these explain the first battle, the match stays in its phase.
inline constexpr int firstBattleBegins = 9;
inline constexpr int firstBattleEnds = 11;
inline constexpr int incomeLesson = 12;
inline constexpr int buyTwoCopies = 13;
inline constexpr int closeSecondShop = 14;
inline constexpr int combine = 15;
inline constexpr int buySecondHero = 16;
inline constexpr int closeThirdShop = 17;
inline constexpr int secondPlacement = 18;
inline constexpr int secondBattleBegins = 19;
inline constexpr int secondBattleEnds = 20;
inline constexpr int healthLesson = 21;
inline constexpr int matchEnds = 22;
inline constexpr int economyLesson = 23;
inline constexpr int farewell = 24;

}  // namespace tutorial

}  // namespace game
