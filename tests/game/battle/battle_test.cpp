/*
 * Runs fights on the board in simulated time and checks who wins, how units choose targets and
 * move, what blows do and how synergies are counted. A test places units with `fight.Own` and
 * `fight.Enemy`, advances the fight with `Run` or `RunToEnd`, and reads the state of the units.
 * `fight.Clear` makes room for the next case, after which references to the earlier units must not
 * be used. The last test builds its own world from a seed to show that a fight can be repeated
 * exactly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/picture.h"
#include "game/battle/skill_base.h"
#include "game/battle/synergy.h"
#include "support/fight_test.h"

namespace game {
namespace {

using namespace support;
using Battle = FightTest;

// Indexes passed to `Creep`, `Creature` and `SummonCreep`.
constexpr int rat = 7;
constexpr int goblin = 0;
constexpr int troll = 6;
constexpr int plant = 2;

TEST_F(Battle, IsWonByAnyHeroOfTheFirstShopAgainstTheFirstPack) {
  for (int id = 0; id < 55; ++id) {
    if (Hero(id)->cost > 1) continue;
    const CharacterData& hero = fight.Own(Hero(id), {0, 0});
    fight.Enemy(Creep(rat), {3, 5});
    fight.Enemy(Creep(rat), {4, 5});
    EXPECT_EQ(fight.RunToEnd(), RoundResult::WIN) << hero.characterName;
    // One bounty for each rat. Taking the list also empties it for the next hero.
    EXPECT_THAT(std::exchange(fight.bounties, {}), testing::ElementsAre(rat, rat));
    fight.Run(0.1f);
    EXPECT_EQ(hero.Controller().charAnimator->Current().clip->name, "Victory");
    fight.EndRound();
    RunSeconds(0.1f);
    EXPECT_EQ(hero.Controller().charAnimator->Current().clip->name, "Idle");
    fight.Clear();
  }
}

// A side that has lost its last unit is not judged at once. With falls at 0 and 2 seconds the
// second still counts and makes a draw; with 0 and 3 the result already stands when the later unit
// falls.
TEST_F(Battle, IsJudgedOnceTheFallenHaveSunk) {
  struct Case {
    // Empty means that the unit does not fall; if neither does, the fight ends in a draw.
    std::optional<float> ownFalls, enemyFalls;
    RoundResult result;
  };
  const Case cases[] = {
      {0, {}, RoundResult::LOSE}, {{}, 0, RoundResult::WIN},   {0, 2, RoundResult::DRAW},
      {3, 0, RoundResult::WIN},   {{}, {}, RoundResult::DRAW},
  };
  for (const Case& test : cases) {
    const auto fallAt = [&](CharacterData& unit, std::optional<float> seconds) {
      // The delay runs on the unit's own animator, and the lambda holds a reference to the unit,
      // so the unit has to stay until the case is over.
      if (seconds) unit.Controller().charAnimator->After(*seconds, [&unit] { unit.SetCurrentHealth(0); });
    };
    fallAt(fight.Own(Dummy(), {0, 0}), test.ownFalls);
    fallAt(fight.Enemy(Dummy(), {7, 7}), test.enemyFalls);
    EXPECT_EQ(fight.RunToEnd(), test.result) << &test - cases;
    // Asking again after the end must not send a second report.
    fight.Battle().CheckBattleResult(true);
    EXPECT_EQ(std::exchange(fight.reports, 0), 1);
    fight.Clear();
  }
  fight.Enemy(Dummy(), {7, 7});
  fight.Run(Time::frame);
  EXPECT_EQ(fight.Battle().Result(), RoundResult::LOSE) << "an empty board loses at once";
}

TEST_F(Battle, StepsAUnitThatIsWalledInOrRooted) {
  CharacterData& walled = fight.Own(Creep(goblin), {0, 0});
  // In the corner these three cells are the only neighbours, so the goblin has no way out.
  for (const Cell cell : {Cell{0, 1}, Cell{1, 1}, Cell{1, 0}}) fight.Own(Dummy(), cell);
  const CharacterData& rooted = fight.Own(Creature(plant), {7, 0});
  fight.Enemy(Dummy(), {7, 7});
  CharacterrController::SilenceTarget(walled, 1);
  // Silence of 1 second must run out although the unit can neither walk nor strike, which shows
  // that its timers are still stepped.
  fight.Run(1.1f);
  EXPECT_FALSE(walled.Controller().isSilenced);
  EXPECT_EQ(rooted.coordPos, Cell(7, 0));
  EXPECT_EQ(rooted.Controller().State(), CharacterState::Idle);
  walled.SetCurrentHealth(0);
  fight.Run(Time::frame);
  // The cell of a fallen unit is marked as such, not freed at once.
  EXPECT_EQ(fight.Board().GetCellData({0, 0}), CellState::Fallen);
}

TEST_F(Battle, TurnsAChaserToWhoeverHasComeNearer) {
  CharacterData& chaser = fight.Own(Creep(goblin), {0, 0});
  const CharacterData& far = fight.Enemy(Dummy(), {7, 7});
  fight.Run(0.1f);
  const UnitPtr near = far.Controller().SummonCreep(plant, {0, 4});
  // The chaser looks for a nearer opponent at intervals: 1.2 seconds after the summoning it still
  // follows the old target, after 2.4 it has turned.
  fight.Run(1.2f);
  EXPECT_EQ(chaser.target.Pointer(), &far);
  fight.Run(1.2f);
  EXPECT_EQ(chaser.target.Pointer(), near.get());
}

TEST_F(Battle, LetsARogueWaitAndThenJumpBehindTheFarthestOpponent) {
  const CharacterData& first = fight.Own(Hero(Skill::EVISCERATE), {3, 0});
  const CharacterData& second = fight.Own(Hero(Skill::EVISCERATE), {3, 1});
  fight.Enemy(Dummy(), {3, 4});
  fight.Enemy(Dummy(), {3, 6});
  // One frame short of the 1.5 seconds of waiting, nobody has moved.
  fight.Run(1.5f - Time::frame);
  EXPECT_EQ(first.coordPos, Cell(3, 0));
  fight.Run(Time::frame);
  // Cell (3, 7) is right behind the farthest opponent, at (3, 6). One rogue takes it and the other
  // has to settle for a cell beside that opponent; which of them gets which is left open.
  EXPECT_THAT((std::vector{first.coordPos, second.coordPos}), testing::UnorderedElementsAre(Cell(3, 7), Cell(2, 6)));
  fight.Clear();

  // As a fallen opponent may, under a creature summoned onto its cell: it shows no way to go.
  const CharacterData& rogue = fight.Own(Hero(Skill::EVISCERATE), {3, 0});
  // With both on one cell there is no direction from rogue to target, so the rogue must stay and
  // its jump must remain unspent.
  fight.Enemy(Dummy(), {7, 7}).coordPos = rogue.coordPos;
  fight.Run(2);
  EXPECT_EQ(rogue.coordPos, Cell(3, 0));
  EXPECT_FALSE(rogue.Controller().rogueMovementController->isActionWas);
}

TEST_F(Battle, LetsASplashHitThoseBesideTheTargetForHalf) {
  const CharacterData& attacker = fight.Own(Creep(troll), {3, 3});
  const CharacterData& struck = fight.Enemy(Dummy(), {3, 4});
  const CharacterData& beside = fight.Enemy(Dummy(), {4, 4});
  const CharacterData& spared = fight.Enemy(Dummy(), {3, 6});
  // Long enough for one blow, so the losses below are those of a single hit.
  fight.Run(attacker.attackDelay);
  EXPECT_EQ(HealthLost(struck), attacker.damage);
  EXPECT_EQ(HealthLost(beside), attacker.damage / 2);
  EXPECT_EQ(HealthLost(spared), 0);
}

/// A hero's kind of skill, which would change each blow.
class HeavyBlows final : public SkillBase {
 public:
  static constexpr SkillInfo info{.name = "Heavy Blows", .description = "", .needs = passive};

  // The 1000 would stand out from the goblin's own damage if the skill were used for the blow.
  void LandAttack() override { Controller().DealAADamage(*Caster().target, 1000); }
};

TEST_F(Battle, LetsACreatureWithAHerosSkillDealThePlainHit) {
  CharacterData& attacker = fight.Own(Creep(goblin), {3, 3});
  auto skill = std::make_unique<HeavyBlows>();
  skill->Bind(attacker, HeavyBlows::info, "Skill_HeavyBlows");
  attacker.skill = std::move(skill);
  const CharacterData& struck = fight.Enemy(Dummy(), {3, 4});
  fight.Run(attacker.attackDelay);
  EXPECT_EQ(HealthLost(struck), attacker.damage);
}

// The melee unit is stunned after its swing has begun, for longer than the test lasts. The shooter
// is removed while its shot is in the air, and the shot has to vanish with it.
TEST_F(Battle, CancelsTheBlowOfAStunnedUnitAndTheShotOfOneThatIsGone) {
  CharacterData& swinging = fight.Own(Creep(goblin), {3, 3});
  CharacterData& shooting = fight.Own(Creature(plant), {3, 0});
  const CharacterData& dummy = fight.Enemy(Dummy(), {3, 4});
  fight.Run(0.1f);
  CharacterrController::StunTarget(swinging, 5);
  // Kept in a variable because it is read again after the shooter is destroyed. The loop below
  // waits for a shot to appear and gives up if the fight ends first.
  const ObjectRef shots = shooting.Controller().worldCastHolder;
  while (shots->ChildCount() == 0 && !fight.IsOver()) fight.Run(Time::frame);
  shooting.Controller().Destroy();
  fight.Run(2);
  EXPECT_EQ(HealthLost(dummy), 0);
  EXPECT_EQ(shots->ChildCount(), 0);
}

/// Notes the steps that it is given.
class SpyRace final : public RaceBase {
 public:
  static constexpr SynergyInfo info{.name = "Spy", .steps = {{{1, "One."}, {2, "Two."}, {3, "Three."}}}};

  explicit SpyRace(std::vector<std::string>& log) : _log(log) { Describe(info, _icon); }
  void Action(const UnitList& allyes, const UnitList&) override {
    // `currentBuffStep` counts from 0, so two different heroes, which reach the second step, log
    // 1.
    _log.push_back(fmt::format("step {} for {}", currentBuffStep, allyes.size()));
  }
  void ApplyEffectToSummon(CharacterData&, bool isInMyTeam) override { _log.push_back(isInMyTeam ? "ours" : "theirs"); }

 private:
  std::vector<std::string>& _log;
  SpriteName _icon;
};

TEST_F(Battle, CountsDifferentHeroesForOneObjectOfEachRace) {
  std::vector<std::string> log;
  const auto spyOn = [&](CharacterData& orc) { orc.races[0] = std::make_unique<SpyRace>(log); };
  spyOn(fight.Own(Hero(6), {0, 0}));
  spyOn(fight.Own(Hero(6), {1, 0}, 2));
  spyOn(fight.Own(Hero(7), {2, 0}));
  spyOn(fight.Enemy(Hero(7), {2, 7}));
  fight.Start();
  // The creature returned is a temporary that lives until the end of this statement, which is long
  // enough for the call.
  fight.Battle().ApplyRacesClassesEffectsToSummonedCreature(*fight.enemies[0]->Controller().SummonCreep(0, {3, 7}));
  // Three own units carry a spy, but one acts for the side. `Hero(6)` is there twice and counts
  // once, so two heroes give step 1, while the list passed on holds all 3 units. The enemy's
  // creature is then shown to both sides, to the own side first.
  EXPECT_THAT(log, testing::ElementsAre("step 1 for 3", "step 0 for 1", "theirs", "ours"));
  EXPECT_THAT(fight.own[0]->races[0]->Description(),
              testing::StartsWith("<color=#02A701><b>1:</b></color> One.\n<color=#C5C607><b>2:</b></color> Two."));
}

/// How a fight of ten against ten ends, down to each unit's cell and totals.
std::string Outcome(int seed, bool isDrawn) {
  engine::World world(seed);
  // Without the fixture, errors in the world have to be turned into test failures here.
  world.onError.Subscribe(world, [](const std::exception& error) { ADD_FAILURE() << error.what(); });
  engine::Input::Current().SetScreenPixels({320, 180});
  Fight fight;
  fight.AddRandomHeroes(10);
  while (!fight.IsOver()) {
    // Both kinds of run advance in the same portions, so drawing in between is the one difference.
    fight.Run(1.5f);
    if (isDrawn) engine::DrawUnseenPicture();
  }
  std::string outcome(NameOf(fight.Battle().Result()));
  for (const UnitList* side : {&fight.own, &fight.enemies}) {
    for (const UnitPtr& unit : *side) {
      // Numbers are written in the shortest form that still identifies them, so even a tiny drift
      // changes the text.
      outcome += fmt::format(" {},{}:{}/{}", unit->coordPos.x, unit->coordPos.y, unit->CurrentHealth(),
                             unit->Controller().GetDps());
    }
  }
  return outcome;
}

TEST(OneSeed, GivesOneFightWithAndWithoutDrawing) {
  const std::string unseen = Outcome(5, false);
  EXPECT_EQ(Outcome(5, true), unseen);
  // Another seed has to give another text; otherwise the equality above would prove little.
  EXPECT_NE(Outcome(6, false), unseen);
}

}  // namespace
}  // namespace game
