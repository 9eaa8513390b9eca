// Long play leaves nothing behind: the scene holds as many objects, and the process about as much memory, at the end
// of a long match or of many matches as after the first.
#include <unistd.h>

#include <fstream>

#include "game/match/seats.h"
#include "support/game_test.h"
#include "support/scripted_player.h"

namespace game {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool measuresMemory = false;  // The sanitizer holds freed memory back on purpose.
#else
constexpr bool measuresMemory = true;
#endif
/// Allocators keep some of the pages they were given.
constexpr long memoryMarginKb = 8 * 1024;

long ResidentKb() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// What the scene holds: as many objects, and so much memory.
struct Census {
  int objects;
  long residentKb;
};

int CountObjects(const engine::Object& object) {
  int count = 1;
  for (const auto& child : object.OwnedChildren()) count += CountObjects(*child);
  return count;
}

Census Take() { return {CountObjects(engine::World::Current().Root()), ResidentKb()}; }

void ExpectAlike(const Census& first, const Census& last) {
  std::cout << "objects " << first.objects << " -> " << last.objects << ", resident " << first.residentKb << " -> "
            << last.residentKb << " KiB\n";
  EXPECT_EQ(last.objects, first.objects);
  if (measuresMemory) {
    EXPECT_LE(last.residentKb, first.residentKb + memoryMarginKb);
  }
}

/// Each match goes from the menu and back to it, where the scene is compared.
class LongSeries : public support::GameTest {
 protected:
  void SetUp() override { StartAsPlayer("Ingrid"); }

  /// Lost soon, with one point of health in each round.
  void PlayALostMatch() {
    support::RandomBuyer player;
    Play(player, 1);
  }

  void Play(support::ScriptedPlayer& player, int healthEachRound) {
    ChooseMode("Button_Endurance");
    Until("Canvas/ShopPopup");
    while (player.IsInMatch()) {
      OwnRecord().playerHealth = healthEachRound;
      lastRound = OwnRecord().currentLvl;
      player.PlayRound(*this, support::ScriptedPlayer::Pauses::Skipped);
    }
    Click("Canvas/ResultPopup/Background/OkButton");
    AwaitMenu();
    // The rewards of a match, such as the day's bonus, come a little later.
    Step(2);
    while (Shown("Canvas/YouBoughtPopup")) AcceptReward();
    AwaitMenu();
  }

  int lastRound = 0;
};

TEST_F(LongSeries, AMatchToTheLastRoundEndsAsAShortOneDid) {
  PlayALostMatch();
  const Census afterFirst = Take();
  support::Planner player;
  Play(player, 100);
  EXPECT_EQ(lastRound, soloRoundCount - 1);
  ExpectAlike(afterFirst, Take());
}

TEST_F(LongSeries, TwentyMatchesInARowEndAsTheFirstDid) {
  PlayALostMatch();
  const Census afterFirst = Take();
  for (int match = 2; match <= 20 && !HasFailure(); ++match) PlayALostMatch();
  ExpectAlike(afterFirst, Take());
}

}  // namespace
}  // namespace game
