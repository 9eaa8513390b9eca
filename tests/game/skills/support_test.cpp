// The skills that help their own side: heals, wards and summons.
#include <fmt/format.h>

#include "game/battle/effects/scene_effects_holder.h"
#include "game/core/i_sound_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/mm.h"
#include "game/core/sound_holder.h"
#include "support/skill_test.h"

namespace game {
namespace {

using namespace support;
using enum Skill;
using Support = SkillTest;
using Summons = SkillTest;

TEST_F(Support, HealsWhomItReachesByItsStar) {
  struct Row {
    Skill skill;
    PerStar<float> healing;
    bool healsNeighbour;
  };
  // The products read as ticks times health per tick: first aid at star 0 ticks 11 times for 25,
  // so 275 in the end.
  const Row rows[] = {
      {FIRST_AID, {11 * 25, 11 * 35, 11 * 45}, true},
      {COVER_OF_SMOKE, {4 * 30, 4 * 60, 4 * 90}, false},
      {SOUL_EXTRACTION, {7 * 30, 7 * 45, 7 * 60}, true},
      {SOUL_RELEASE, {100, 150, 200}, true},
  };
  for (const Row& row : rows) {
    for (int star = 0; star < starCount; ++star) {
      SCOPED_TRACE(fmt::format("{} at star {}", NameOf(row.skill), star));
      CharacterData& caster = Stage(row.skill, star);
      // The two allies stand one cell apart and mark the edge of the reach: the one at x = 5 is
      // healed where healsNeighbour is set, the one at x = 6 never is.
      const CharacterData& near = fight.Own(Dummy(), {5, 3});
      const CharacterData& far = fight.Own(Dummy(), {6, 3});
      Foe({3, 5});
      Begin();
      // Starting at 1 health leaves room for the whole heal, so what a unit has above 1 is what it
      // was given. It comes after Begin, so that nothing done at the start of the battle
      // overwrites it.
      for (const UnitPtr& unit : fight.own) unit->SetStartingHealth(1);
      Cast(caster);
      Wait(13);
      EXPECT_EQ(caster.CurrentHealth() - 1, row.healing[star]);
      EXPECT_EQ(near.CurrentHealth() - 1, row.healsNeighbour ? row.healing[star] : 0);
      EXPECT_EQ(far.CurrentHealth(), 1);
      // GetHeal credits the caster with what it gave to others as well as to itself: first aid at
      // star 0 counts 275 twice, 550, while cover of smoke counts its 120 once.
      EXPECT_EQ(caster.Controller().GetHeal(), row.healing[star] * (row.healsNeighbour ? 2 : 1));
    }
  }
}

TEST_F(Support, OfFirstAidHealsOnAfterItsCasterFalls) {
  CharacterData& caster = Stage(FIRST_AID);
  CharacterData& ally = fight.Own(Dummy(), {4, 4});
  Foe({7, 7});
  Begin();
  ally.SetStartingHealth(1);
  Cast(caster);
  Wait(2.5f);
  // Only two or three of the eleven ticks can have come by now, so the full 276 at the end needs
  // the effect to run on without its caster.
  Kill(caster);
  Wait(10);
  EXPECT_EQ(ally.CurrentHealth(), 1 + 11 * 25);
}

// A later cast restarts the heal's time but not its beat: the first tick comes when the left-over of the last second
// is made up.
TEST_F(Support, OfFirstAidTicksOnTheBeatOfItsFirstCast) {
  CharacterData& caster = Stage(FIRST_AID);
  CharacterData& ally = fight.Own(Dummy(), {4, 4});
  Foe({7, 7});
  Begin();
  Cast(caster);
  const double firstCast = engine::Time::Now();
  Wait(1.5f);
  Cast(caster);
  const double secondCast = engine::Time::Now();
  // Health is set to 1 only after the second cast, so the first rise seen below is the first tick
  // after that cast and not one left from the first.
  ally.SetStartingHealth(1);
  ASSERT_TRUE(RunUntil([&] { return ally.CurrentHealth() > 1; }));
  const double sinceFirst = engine::Time::Now() - firstCast;
  // The tick has to fall on a whole number of seconds since the first cast, with one and a half
  // frames of slack for the step in which it is noticed.
  EXPECT_NEAR(sinceFirst, std::round(sinceFirst), 1.5 * engine::Time::frame);
  // Were the casts just 1.5 seconds apart, the tick would be due at 2.0, half a second after the
  // second cast. A beat begun anew by that cast would need a full second and miss the 0.9.
  EXPECT_LT(engine::Time::Now() - secondCast, 0.9);
}

TEST_F(Support, OfASoulExtractionHealsOnAroundAFallenTarget) {
  CharacterData& caster = Stage(SOUL_EXTRACTION);
  CharacterData& drained = Foe({3, 5});
  Foe({7, 7});  // So that the battle goes on.
  Begin();
  caster.SetStartingHealth(1);
  Cast(caster);
  Wait(1.5f);
  // Two ticks of 30 have come after 1.5 seconds, so five of the seven are still due when the
  // target falls. The caster must get those too: 1 + 7 * 30 = 211.
  EXPECT_EQ(HealthLost(drained), 2 * 30);
  Kill(drained);
  Wait(4);
  EXPECT_EQ(caster.CurrentHealth(), 1 + 7 * 30);
}

TEST_F(Support, OfAHealingBlastHurtsOneNeighbourOnly) {
  CharacterData& caster = Stage(HEALING_BLAST, 1);
  const CharacterData& one = Foe({3, 4});
  const CharacterData& other = Foe({2, 3});
  Begin();
  caster.SetStartingHealth(1);
  Cast(caster);
  EXPECT_EQ(caster.CurrentHealth(), 351);
  // The sum leaves open which of the two is struck. At star 1 the blast takes 350, so hitting both
  // in full would give 700.
  EXPECT_EQ(HealthLost(one) + HealthLost(other), 350);
}

TEST_F(Support, HidesOrShieldsFromMagicForItsTime) {
  CharacterData& stalker = Stage(COVER_OF_SMOKE);
  const CharacterData& attacker = Foe({3, 4});
  Cast(stalker);
  Wait(3.8f);
  // Hiding also makes the foe drop its target. The two waits put the end of the smoke between 3.8
  // and 5.3 seconds after the cast, by which time the foe has found a target again.
  EXPECT_TRUE(stalker.IsInvisible() && !attacker.target);
  Wait(1.5f);
  EXPECT_TRUE(!stalker.IsInvisible() && attacker.target);

  CharacterData& whirler = Stage(SWIRLING_BLADE);
  Foe({4, 4});
  Cast(whirler);
  Wait(4.9f);
  EXPECT_TRUE(whirler.IsMagicImmune());
  // Together with the wait before, this puts the end of the immunity between 4.9 and 5.1 seconds.
  Wait(0.2f);
  EXPECT_FALSE(whirler.IsMagicImmune());
}

TEST_F(Support, OfKnowledgeGivesManaAndHumsUntilItsBearerOrTheBattleIsDone) {
  constexpr SoundCode hum = SoundCode::Positive_Small_Loop;
  ISoundManager& sounds = MM::SoundManager();
  const std::vector<ClipPtr> clips{std::make_shared<engine::AudioClip>(std::string(NameOf(hum)), 1)};
  Object::Create("SoundHolder", world.Root().Get("Canvas"))->Add<SoundHolderComponent>(std::vector<ClipPtr>{}, clips);
  sounds.Init();
  // Timers advance only when their manager is updated, so it is tied here to the world's frames.
  world.onUpdate.Subscribe(MM::TimerManager(), &IService::Update);

  // Indexed by star below, so there must be at least starCount endings: the bearer falls, the last
  // foe falls and ends the battle, or the bearer is destroyed outright.
  const std::function<void()> endings[] = {[&] { Kill(*fight.own[0]); }, [&] { Kill(*fight.enemies[0]); },
                                           [&] { fight.own[0]->Controller().Destroy(); }};
  constexpr PerStar<float> mana{8, 12, 20};
  for (int star = 0; star < starCount; ++star) {
    Stage(KNOWLEDGE, star);
    const CharacterData& ally = fight.Own(Dummy(), {0, 0});
    const CharacterData& foe = Foe({7, 7});
    Begin();
    fight.Run(3.5f);
    // Mana comes once a second, so 3.5 seconds hold three ticks: 24, 36 and 60 for the three
    // stars.
    EXPECT_EQ(ally.CurrentMana(), 3 * mana[star]);
    EXPECT_EQ(foe.CurrentMana(), 0);
    EXPECT_TRUE(sounds.CheckIsSoundPlaying(hum));
    endings[star]();
    fight.Run(3);
    EXPECT_FALSE(sounds.CheckIsSoundPlaying(hum)) << star;
    // Destroy leaves the unit in the list without a controller. It is taken out so that later work
    // on the list does not meet it.
    if (!fight.own[0]->characterController) fight.own.erase(fight.own.begin());
  }
}

TEST_F(Support, OfTheEldersHastensOnceForThirtySecondsFromTheLastCast) {
  constexpr PerStar<float> delay{0.7f, 0.6f, 0.5f};
  for (int star = 0; star < starCount; ++star) {
    CharacterData& caster = Stage(RAGE_OF_THE_ELDERS, star);
    Foe({7, 7});
    Cast(caster);
    // The second cast must renew the haste without stacking it: at star 0 the delay stays 0.7 and
    // does not drop to 0.49. The 30 seconds count from this cast, hence the checks at 29.9 and
    // 30.1.
    Cast(caster);
    Wait(29.9f);
    EXPECT_FLOAT_EQ(caster.attackDelay, delay[star]);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(caster.attackDelay, 1);
  }
}

TEST_F(Support, OfATauntDrawsTheNeighboursOntoABetterArmoredCaster) {
  CharacterData& caster = Stage(TAUNTING_SHOUT, 1);
  const CharacterData& ally = fight.Own(Dummy(), {4, 5});
  CharacterData& foe = Foe({4, 4});
  foe.rangeType = Range::RANGE2;
  StartCast(caster);
  // Without this the later switch to the caster would prove nothing. The cast is split in two so
  // that the target can be checked before the shout takes effect.
  ASSERT_EQ(foe.target.Pointer(), &ally);
  FinishCast(caster);
  Wait(2.9f);
  EXPECT_EQ(foe.target.Pointer(), &caster);
  EXPECT_EQ(caster.armor, 10);
  Wait(1.5f);
  EXPECT_EQ(foe.target.Pointer(), &ally);
}

TEST_F(Support, OfAnUnholyShieldBurstsWhenBrokenButNotWhenItLapses) {
  CharacterData& caster = Stage(UNHOLY_SHIELD, 1, {0, 0});
  const CharacterData& near = Foe({0, 5});
  const CharacterData& far = Foe({7, 7});
  Cast(caster);
  Wait(10.1f);
  // The first shield has lapsed by now. That it did not burst shows further down, where the near
  // foe still has its full health after the first hit on the second shield.
  EXPECT_EQ(caster.unholyShieldStrenght, 0);
  Cast(caster);
  Wait(9.9f);
  far.Controller().DealPhysicalDamage(caster, 100);
  EXPECT_EQ(HealthLost(caster) + HealthLost(near), 0);
  // At star 1 the shield holds 150. The first hit leaves 50 of it, so this one breaks it and
  // passes 30 on. The burst then deals the full 150 to the near foe, not to the far one that broke
  // it.
  far.Controller().DealPhysicalDamage(caster, 80);
  EXPECT_EQ(HealthLost(caster), 30);
  EXPECT_EQ(HealthLost(near), 150);
  EXPECT_EQ(HealthLost(far), 0);
}

TEST_F(Support, OfASwarmBlocksAndStrikesSoManyTimesWithinSixSeconds) {
  for (const auto& [star, count, bonus] : {std::tuple{0, 4, 40}, {1, 6, 60}, {2, 8, 80}}) {
    CharacterData& caster = Stage(SWARM_OF_STEEL, star);
    CharacterData& foe = Foe({7, 7});
    Cast(caster);
    // The loop runs count + 1 times, one more than the charges. The last blow gets through for 10,
    // and as the caster's own hits deal 0, the foe loses only the bonuses: 4 * 40 = 160 at star 0.
    for (int i = 0; i <= count; ++i) {
      foe.Controller().DealPhysicalDamage(caster, 10);
      caster.Controller().DealAADamage(foe, 0);
    }
    EXPECT_EQ(HealthLost(caster), 10);
    EXPECT_EQ(HealthLost(foe), count * bonus);
    Cast(caster);
    // The new cast fills both counters again and nothing uses them up, so it is time alone that
    // empties them.
    Wait(6.1f);
    EXPECT_EQ(caster.swarmOfSteelShieldBlocksCount + caster.swarmOfSteelShieldAttacksCount, 0);
  }
}

TEST_F(Support, ShowsNoCooldownWhereThereIsNoSecondCast) {
  for (const Skill skill : {KNOWLEDGE, FORM_OF_THE_BAT, GUIDED_ARROW, SHARPSHOOTER, EVISCERATE, FIRST_AID}) {
    CharacterData& caster = Stage(skill);
    Foe({3, 4});
    // The other four skills are never cast here, so they show 0 at rest. The bat is cast and must
    // still show none.
    const bool isCast = skill == FORM_OF_THE_BAT || skill == FIRST_AID;
    if (isCast) Cast(caster);
    Wait(1);
    const bool hasSecondCast = skill == FIRST_AID;
    EXPECT_NEAR(caster.skill->GetCooldownTime(), hasSecondCast ? 14 : 0, 0.05f) << NameOf(skill);
    EXPECT_EQ(caster.skill->GetCooldownPercent() > 0, hasSecondCast) << NameOf(skill);
  }
}

TEST_F(Support, OfASwarmSparesAnUnholyShieldButTakesItsBurstAlong) {
  CharacterData& caster = Stage(SWARM_OF_STEEL);
  CharacterData& shielder = Another(UNHOLY_SHIELD, 0, {0, 0});
  const CharacterData& near = Foe({3, 5});
  // A cast of the shielder need not land on this caster, so it is repeated until one does. The
  // limit keeps a shield that never comes from hanging the test.
  for (int i = 0; i < 50 && caster.unholyShieldStrenght == 0; ++i) Cast(shielder);
  ASSERT_EQ(caster.unholyShieldStrenght, 100);
  Cast(caster);
  // Four hits use up the four blocks of star 0, and the shield beneath them must not lose a point.
  for (int block = 0; block < 4; ++block) near.Controller().DealPhysicalDamage(caster, 30);
  EXPECT_EQ(caster.unholyShieldStrenght, 100);
  Wait(0.1f);
  near.Controller().DealPhysicalDamage(caster, 100);
  EXPECT_EQ(caster.unholyShieldStrenght, 0);
  Wait(0.1f);
  // The fifth hit equals the shield's 100, so nothing passes to the caster. The foe unhurt as well
  // means that the burst did it no harm.
  EXPECT_EQ(HealthLost(near) + HealthLost(caster), 0);
}

TEST_F(Summons, HaveTheValuesOfTheirCastersStar) {
  struct Row {
    Skill skill;
    std::size_t index;  ///< Among the summons of one cast.
    SummonKind kind;
    PerStar<float> health;
    PerStar<float> damage;
    // Zero means that the summon keeps its creature's own attack delay.
    PerStar<float> delay = {};
  };
  using enum SummonKind;
  // One STONE_FORM cast yields several summons, which is why its rows ask for index 1 and 2.
  const Row rows[] = {
      {SUMMON_IMP, 0, SCORPION, {300, 500, 700}, {40, 60, 80}},
      {SUMMON_PLANT, 0, PLANT, {200, 300, 400}, {75, 125, 175}},
      {SUMMON_WURM, 0, WURM, {1200, 1600, 2000}, {175, 275, 375}, {1.6f, 1.4f, 1.2f}},
      {STONE_FORM, 1, STONE_GUARDIAN, {300, 500, 700}, {75, 125, 175}},
      {STONE_FORM, 2, GOLEM, {1200, 1300, 1400}, {10, 10, 10}},
      {FORM_OF_THE_BAT, 0, BAT, {1000, 1000, 1000}, {60, 110, 210}, {1 / 1.5f, 1 / 1.75f, 0.5f}},
      {RAVEN_LORDS_BLESSING, 0, CROW, {1000, 1000, 1000}, {110, 160, 210}, {1, 1, 1}},
  };
  for (const Row& row : rows) {
    for (int star = 0; star < starCount; ++star) {
      SCOPED_TRACE(fmt::format("{} at star {}", NameOf(row.kind), star));
      CharacterData& caster = Stage(row.skill, star);
      Foe({7, 7});
      Begin();
      // These odd values mark what a form takes from its caster. The damage goes into the crow's,
      // 10 + 100 = 110 at star 0, and 600 is below a form's maximum of 1000, so carried-over
      // health can't be taken for full health.
      caster.damage = 10;
      caster.armor = 77;
      caster.SetStartingHealth(600);
      Cast(caster);
      const CharacterData& summon = *fight.summons.at(row.index);
      // This relies on the order of SummonKind: the kinds from BAT on replace their caster, those
      // before it stand beside it.
      const bool isForm = row.kind >= BAT;
      EXPECT_EQ(std::pair(summon.id, summon.level), std::pair(static_cast<int>(row.kind), star));
      EXPECT_EQ(summon.maxHealth, row.health[star]);
      EXPECT_EQ(summon.CurrentHealth(), isForm ? 600 : row.health[star]);
      EXPECT_EQ(summon.damage, row.damage[star]);
      EXPECT_FLOAT_EQ(summon.attackDelay, row.delay[star] > 0 ? row.delay[star] : Creature(summon.id)->attackDelay);
      EXPECT_EQ(summon.armor == 77 && summon.characterName == caster.characterName, isForm);
      // A form takes over the caster's cell on the board, whereas a companion leaves the caster
      // there.
      EXPECT_EQ(fight.Board().GetCellCharacter(caster.coordPos).Pointer() == &summon, isForm);

      fight.EndRound();  // The summons go first.
      // A form hides its caster for the battle, so the end of the round has to bring it back alive
      // and visible.
      EXPECT_TRUE(caster.IsAlive() && caster.Controller().Body()->IsActive());
    }
  }
}

TEST_F(Summons, CompanionsGetTheBattlesSynergiesAndFormsTheCastersAttackers) {
  // The imp's 40 grows by the orcs' 10% to 44. The crow adds 100 to the caster's damage, which is
  // set to 10 after the battle began, so no 10% shows in its 110.
  for (const auto& [skill, damage] : {std::pair{SUMMON_IMP, 40 * 1.1f}, {RAVEN_LORDS_BLESSING, 10 + 100.0f}}) {
    CharacterData& caster = Stage(skill);
    Another(UPPERCUT, 0, {0, 0});  // Two orcs: all allies hit 10% harder.
    Another(WARMING_UP, 0, {1, 0});
    CharacterData& foe = Foe({3, 4});
    Begin();
    caster.damage = 10;
    StartCast(caster);
    // The target is set in mid-cast, so that only the finished cast can move it on to the form.
    foe.target = caster;
    FinishCast(caster);
    const CharacterData& summon = *fight.summons.at(0);
    EXPECT_FLOAT_EQ(summon.damage, damage) << NameOf(skill);
    EXPECT_EQ(foe.target.Pointer(), skill == SUMMON_IMP ? &caster : &summon) << NameOf(skill);
  }
}

TEST_F(Summons, AreSkippedByTheResetOfTheirShield) {
  CharacterData& shielder = Stage(UNHOLY_SHIELD);
  CharacterData& summoner = Another(SUMMON_IMP, 0, {0, 0});
  Foe({7, 7});
  Cast(summoner);
  const CharacterData& scorpion = *fight.summons.at(0);
  for (int i = 0; i < 50 && scorpion.unholyShieldStrenght == 0; ++i) Cast(shielder);
  ASSERT_EQ(scorpion.unholyShieldStrenght, 100);
  fight.EndRound();  // The scorpion goes first.
  // Casts that missed the scorpion may have shielded these two. Their shields must be gone as
  // well, although a shielded summon vanished before the reset.
  EXPECT_EQ(shielder.unholyShieldStrenght + summoner.unholyShieldStrenght, 0);
}

TEST_F(Summons, NeedAFreeCellButAFormDoesNot) {
  for (const auto& [skill, summons] : {std::pair{SUMMON_PLANT, 0}, {STONE_FORM, 1}}) {
    CharacterData& caster = Stage(skill, 0, {0, 0});
    CharacterData& latecomer = Foe({7, 7});
    // Together with the caster's corner these seven fill the 3 by 3 block but for {2, 2}, which
    // the latecomer takes in mid-cast. The cast thus begins with a free cell and ends without one.
    for (int i = 1; i < 8; ++i) Foe({i % 3, i / 3});
    StartCast(caster);
    Move(latecomer, {2, 2});
    FinishCast(caster);
    EXPECT_EQ(fight.summons.size(), summons) << NameOf(skill);
  }
}

TEST_F(Summons, OfABatLeapWhereTheCasterLooks) {
  for (const Cell ahead : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
    CharacterData& caster = Stage(FORM_OF_THE_BAT);
    const Cell start = caster.coordPos;
    Foe(start + ahead);
    Begin();
    Wait(0.1f);
    Cast(caster);
    // The foe stands one step ahead and the bat lands two steps ahead, on the cell behind the foe.
    // The short wait before the cast gives the caster time to turn to it.
    EXPECT_EQ(fight.summons.at(0)->coordPos, start + 2 * ahead);
  }
}

}  // namespace
}  // namespace game
