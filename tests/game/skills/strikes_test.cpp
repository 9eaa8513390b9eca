// The skills that are cast at opponents.
#include "support/skill_test.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace support;
using enum Skill;
using Strikes = SkillTest;

TEST_F(Strikes, DoToALoneNeighbourWhatTheirStarSays) {
  struct Row {
    Skill skill;
    PerStar<float> damage;
    PerStar<float> stunned = {};  ///< Seconds in all.
    PerStar<float> silenced = {};
  };
  // Products are hits times damage: CONDEMN at star 0 is 10 * 60 = 600, during ten seconds of
  // silence. Seconds left out are zero, which demands that the skill does not stun or silence at
  // all.
  const Row rows[] = {
      {DEADLY_THROW, {300, 500, 700}, {0.1f, 0.1f, 0.1f}},
      {HURL, {100, 200, 300}, {1.5f, 2, 2.5f}},
      {HATEFUL_GAZE, {120, 150, 180}, {1.5f, 2, 2.5f}},
      {MARK_OF_JUSTICE, {5 * 150, 5 * 250, 5 * 350}},
      {CONCENTRATED_POWER, {500, 750, 1000}},
      {CONDEMN, {10 * 60, 15 * 90, 20 * 120}, {}, {10, 15, 20}},
      {DEBILITATING_ORB, {200, 300, 400}},
      {DEFENSIVE_STANCE, {7 * 50, 7 * 75, 7 * 100}, {0.7f, 0.7f, 0.7f}},
      {FAN_OF_SHADOWS, {200, 300, 400}},
      {BLOOD_ERUPTION, {2 * 100, 2 * 150, 2 * 200}},
      {CORROSIVE_SPILL, {9 * 10, 9 * 20, 9 * 30}},
      {FORCE_OF_THE_UNKNOWN, {6 * 100, 6 * 150, 6 * 200}},
      {METEOR, {150, 250, 350}, {1.4f, 1.7f, 2}},
      {ENTRANCING_SMILE, {}, {2, 3, 4}},
      {GAEAS_RAGE, {150, 250, 350}, {2, 2.5f, 3}},
      {OINK, {}, {4, 6, 8}},
      {ORB_OF_DEFORMATION, {150, 200, 250}},
      {STRAFE, {3 * 250, 3 * 350, 3 * 450}},
      {THROW_AXES, {120 + 10 * 15, 200 + 10 * 30, 280 + 10 * 45}},  // And ten attacks on the marked.
      {UNSTABLE_MAGIC, {50, 75, 100}, {1, 1, 1}},
      {PERFECT_SHOT, {400, 600, 800}},
      {PIERCING_SHOT, {400, 600, 800}},
      {SWIRLING_BLADE, {5 * 50, 5 * 100, 5 * 150}},
      {TAUNTING_SHOUT, {}, {}, {2, 3, 4}},
      {RELEASE_ACID, {150, 200, 250}},
      {SLASH_AND_DASH, {150, 250, 350}},
      {STUNNING_LEAP, {150, 250, 350}, {2, 2, 2}},
      {SOUL_EXTRACTION, {7 * 30, 7 * 45, 7 * 60}},
      {NOVA_OF_STONES, {2 * 75, 2 * 175, 2 * 275}},
      {STRANGLING_MIST, {2 * 75, 3 * 125, 4 * 175}, {}, {2.1f, 3.1f, 4.1f}},
      {POISONED_GROUND, {9 * 500, 9 * 700, 9 * 900}},
      {TWIN_PULSE, {2 * 200, 2 * 300, 2 * 400}},
      {SOUL_RELEASE, {100, 150, 200}},
      {HEALING_BLAST, {250, 350, 450}},
  };
  for (const Row& row : rows) {
    for (int star = 0; star < starCount; ++star) {
      SCOPED_TRACE(fmt::format("{} at star {}", NameOf(row.skill), star));
      CharacterData& caster = Stage(row.skill, star);
      CharacterData& victim = Foe({3, 4});
      victim.rangeType = Range::RANGE5;
      victim.Controller().ChangeAttackDelay(100);  // So that it is stepped in every frame.
      Cast(caster);
      float stunned = 0;
      float silenced = 0;
      // Long enough for the longest entry, the twenty seconds of CONDEMN at star 2. The state is
      // read before each wait, so the frame right after the cast is counted too.
      for (int frame = 0; frame < 21 * 60; ++frame) {
        stunned += IsStunned(victim) ? Time::frame : 0;
        silenced += victim.Controller().isSilenced ? Time::frame : 0;
        Wait(Time::frame);
      }
      EXPECT_NEAR(HealthLost(victim), row.damage[star], 0.1f);
      // A skill with a stun may be off by a few frames, but one without must come to exactly zero,
      // so even a single stunned frame fails.
      EXPECT_NEAR(stunned, row.stunned[star], row.stunned[star] > 0 ? 0.12f : 0);
      EXPECT_NEAR(silenced, row.silenced[star], 0.05f);
      // Whatever they changed, they have changed back.
      EXPECT_EQ(victim.armor + caster.armor, 0);
      EXPECT_NEAR(victim.attackDelay, 100, 0.01f);
    }
  }
}

TEST_F(Strikes, ReachExactlyTheCellsOfTheirShape) {
  struct Row {
    Skill skill;
    int star;
    Cell target;  ///< The only opponent when the cast starts; the others step in after that.
    std::vector<std::pair<Cell, int>> hits;
    float damage;
  };
  // Each hit list pairs a cell with how often it is struck, and zero marks a cell just outside.
  // METEOR is centred on its target at (4, 5): (2, 3) and (6, 7) are two cells off and struck, (1,
  // 5) is three off and spared.
  const Row rows[] = {
      {GAEAS_RAGE, 0, {3, 4}, {{{1, 1}, 1}, {{5, 5}, 1}, {{6, 3}, 0}}, 150},
      {GAEAS_RAGE, 1, {3, 4}, {{{0, 0}, 1}, {{6, 6}, 1}, {{7, 3}, 0}}, 250},
      {GAEAS_RAGE, 2, {3, 4}, {{{0, 0}, 1}, {{6, 6}, 1}, {{7, 3}, 0}}, 350},
      {TWIN_PULSE, 0, {4, 4}, {{{1, 1}, 2}, {{6, 6}, 2}, {{7, 4}, 0}, {{0, 4}, 0}}, 200},
      {METEOR, 0, {4, 5}, {{{2, 3}, 1}, {{6, 7}, 1}, {{1, 5}, 0}}, 150},
      {CORROSIVE_SPILL, 0, {7, 7}, {{{2, 2}, 9}, {{1, 7}, 0}}, 10},
      {FORCE_OF_THE_UNKNOWN, 0, {3, 5}, {{{3, 4}, 6}, {{3, 7}, 9}, {{4, 6}, 3}, {{5, 6}, 0}, {{3, 2}, 0}}, 100},
      {ORB_OF_DEFORMATION, 0, {3, 5}, {{{3, 4}, 1}, {{3, 7}, 1}, {{4, 6}, 0}, {{3, 2}, 0}}, 150},
      {PIERCING_SHOT, 0, {5, 5}, {{{4, 4}, 1}, {{7, 7}, 1}, {{3, 5}, 0}}, 400},
      {SLASH_AND_DASH, 0, {3, 6}, {{{3, 4}, 1}, {{3, 5}, 1}, {{4, 5}, 0}}, 150},
      {BLOOD_ERUPTION, 0, {7, 7}, {{{4, 4}, 2}, {{3, 5}, 1}, {{3, 0}, 0}}, 100},
      {NOVA_OF_STONES, 0, {3, 4}, {{{5, 3}, 2}, {{6, 3}, 0}}, 75},
      {SWIRLING_BLADE, 0, {3, 4}, {{{2, 2}, 5}, {{3, 5}, 0}}, 50},
      {RELEASE_ACID, 0, {3, 4}, {{{2, 2}, 0}}, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(NameOf(row.skill));
    CharacterData& caster = Stage(row.skill, row.star);
    Foe(row.target);
    StartCast(caster);
    for (const auto& [cell, hits] : row.hits) {
      Foe(cell);
      // The battle is already running, so a foe that is placed now has to be added to it by hand.
      fight.Battle().AddCharacter(fight.enemies.back());
    }
    FinishCast(caster);
    Wait(10.5f);
    for (std::size_t i = 0; i < row.hits.size(); ++i) {
      // enemies[0] is the target of the cast, so entry i of the list is enemy i + 1.
      EXPECT_NEAR(HealthLost(*fight.enemies[i + 1]), row.damage * row.hits[i].second, 0.1f) << "entry " << i;
    }
  }
}

TEST_F(Strikes, ThatArePhysicalPassMagicResistButNotArmor) {
  const std::pair<Skill, PerStar<float>> rows[] = {{UPPERCUT, {180, 210, 240}}, {EXPLODING_SAC, {700, 1100, 1500}}};
  for (const auto& [skill, damage] : rows) {
    for (int star = 0; star < starCount; ++star) {
      CharacterData& caster = Stage(skill, star, {0, 0});
      CharacterData& victim = Foe({1, 1});
      victim.armor = 10;
      victim.magicResist = 50;
      Begin();
      caster.damage = 60;
      Cast(caster);
      EXPECT_EQ(IsStunned(victim), skill == UPPERCUT);
      Wait(3.1f);
      // The armor of 10 must reduce the damage and the magic resistance of 50 must not, so only
      // the armor enters the expected value. The wait before it leaves time for damage that does
      // not fall at once.
      EXPECT_NEAR(HealthLost(victim), damage[star] * ResistanceMultiplier(10), 0.1f) << NameOf(skill);
    }
  }
}

TEST_F(Strikes, PassOverTargetsThatFallDuringTheCast) {
  CharacterData& caster = Stage(CONCENTRATED_POWER);
  for (int x = 0; x < 7; ++x) Foe({x, 4});
  StartCast(caster);
  // The cast has begun with all seven as opponents. A hit spent on one of the fallen would be
  // missing from the last, who must take the full 500.
  for (int i = 0; i < 6; ++i) Kill(*fight.enemies[i]);
  FinishCast(caster);
  EXPECT_EQ(HealthLost(*fight.enemies[6]), 500);
}

TEST_F(Strikes, ThatBounceAlternateUntilTheirHitsAreSpent) {
  // The last value is what each of the two victims loses. UNSTABLE_MAGIC strikes each of them
  // once, twice or three times by star, whereas a lone victim in the table above is struck once,
  // as there is nobody to bounce to.
  const std::tuple<Skill, int, float> rows[] = {{UNSTABLE_MAGIC, 0, 50},
                                                {UNSTABLE_MAGIC, 1, 2 * 75},
                                                {UNSTABLE_MAGIC, 2, 3 * 100},
                                                {DEBILITATING_ORB, 0, 3 * 200},
                                                {DEBILITATING_ORB, 2, 6 * 400}};
  for (const auto& [skill, star, each] : rows) {
    CharacterData& caster = Stage(skill, star);
    const std::array victims{&Foe({3, 5}), &Foe({4, 5})};
    Cast(caster);
    Wait(2.4f);
    for (const CharacterData* victim : victims) {
      EXPECT_EQ(HealthLost(*victim), each) << NameOf(skill);
      // The slow does not stack: the delay is 1.65 after three hits of the orb as well as after
      // six.
      EXPECT_FLOAT_EQ(victim->attackDelay, skill == DEBILITATING_ORB ? 1.65f : 1);
    }
  }
}

TEST_F(Strikes, ThatMarkAreRenewedWithoutStackingAndThenUndone) {
  CharacterData& guide = Stage(DETECT_WEAK_SPOTS, 1);
  CharacterData& weakened = Foe({3, 5});
  // The second cast comes ten seconds after the first and starts the time again, so armor is still
  // down 29.5 seconds after the first. One second more, 20.5 after the second, and it is restored.
  for (const float seconds : {10.0f, 19.5f}) {
    Cast(guide);
    Wait(seconds);
    EXPECT_EQ(weakened.armor, -30);
    EXPECT_EQ(weakened.Controller().castHolder->ChildCount(), 1);
  }
  Wait(1);
  EXPECT_EQ(weakened.armor, 0);

  CharacterData& judge = Stage(MARK_OF_JUSTICE);
  CharacterData& slowed = Foe({3, 4});
  slowed.speed = 2;
  // The speed of 2 falls to 0.8 and stays there when the mark is renewed, where stacking would
  // give 0.32. The last two casts run out, and the speed must return to 2 both times, not to the
  // slowed value that the renewal found.
  for (const auto& [seconds, speed] : {std::pair{2.0f, 0.8f}, {4.9f, 0.8f}, {5.3f, 2}, {5.3f, 2}}) {
    Cast(judge);
    Wait(seconds);
    EXPECT_FLOAT_EQ(slowed.speed, speed);
  }
}

TEST_F(Strikes, ThatWeakenLowerArmorByTheirStarOnce) {
  const std::pair<Skill, PerStar<int>> rows[] = {{DETECT_WEAK_SPOTS, {15, 30, 45}}, {CORROSIVE_SPILL, {2, 4, 6}}};
  for (const auto& [skill, armor] : rows) {
    for (int star = 0; star < starCount; ++star) {
      CharacterData& caster = Stage(skill, star);
      const CharacterData& victim = Foe({3, 5});
      Cast(caster);
      Wait(1.1f);
      // Cast again while the first effect still holds. At star 0 armor must stay at -15 or -2, not
      // fall to twice that.
      Cast(caster);
      Wait(2.1f);
      EXPECT_EQ(victim.armor, -armor[star]) << NameOf(skill) << " at star " << star;
    }
  }
}

TEST_F(Strikes, OfAMarkOfJusticeSlowLessAtHigherStarsAndGiveTheSpeedBack) {
  constexpr PerStar<float> kept{0.4f, 0.6f, 0.8f};
  for (int star = 0; star < starCount; ++star) {
    CharacterData& judge = Stage(MARK_OF_JUSTICE, star);
    CharacterData& slowed = Foe({3, 5});
    slowed.speed = 2;
    Cast(judge);
    // At star 0 the speed of 2 becomes 0.8, at star 2 it becomes 1.6.
    EXPECT_FLOAT_EQ(slowed.speed, 2 * kept[star]) << star;
    Wait(5.1f);
    EXPECT_FLOAT_EQ(slowed.speed, 2) << star;
  }
}

TEST_F(Strikes, OfCondemnOnAnAlreadyCondemnedUnitTickBeside) {
  CharacterData& judge = Stage(CONDEMN, 1);
  const CharacterData& victim = Foe({3, 7});
  Cast(judge);
  Wait(1);
  Cast(judge);
  Wait(15.5f);
  // Unlike the marks, a second CONDEMN does not renew the first but runs next to it, and both do
  // their fifteen ticks of 90, which makes 2700.
  EXPECT_EQ(HealthLost(victim), 2 * 15 * 90);
}

TEST_F(Strikes, HurlToTheFarthestFreeCornerOrNotAtAll) {
  // Each row gives the corners already taken and the cell where the victim must end. With (7, 7)
  // taken, (0, 7) and (7, 0) are equally far from the victim at (1, 1), and (0, 7) is expected.
  // With all four taken it stays where it is and is not hurt.
  const std::pair<std::vector<Cell>, Cell> rows[] = {
      {{}, {7, 7}}, {{{7, 7}}, {0, 7}}, {{{0, 0}, {0, 7}, {7, 7}, {7, 0}}, {1, 1}}};
  for (const auto& [taken, landing] : rows) {
    CharacterData& caster = Stage(HURL, 0, {1, 2});
    const CharacterData& victim = Foe({1, 1});
    for (const Cell corner : taken) Foe(corner);
    Cast(caster);
    EXPECT_EQ(victim.coordPos, landing);
    // The body has to arrive along with the cell, as coordPos alone would say nothing of where the
    // unit is seen.
    EXPECT_LT(glm::distance(victim.Controller().Position(), fight.Board().GetCellPosition(landing)), 0.001f);
    EXPECT_EQ(HealthLost(victim), landing == Cell(1, 1) ? 0 : 100);
  }
}

TEST_F(Strikes, ThatAreChargedFireOnceWithWhatTheyHaveWhenInterrupted) {
  // The seconds are half of the charge, so half of the full damage is due: 200 for PIERCING_SHOT
  // and 450 for FORCE_OF_THE_UNKNOWN. More than that after the wait would mean a second shot.
  const std::tuple<Skill, float, float> rows[] = {{PIERCING_SHOT, 0.5f, 400}, {FORCE_OF_THE_UNKNOWN, 1.5f, 9 * 100}};
  const std::function<void(CharacterData&)> interruptions[] = {
      [](CharacterData& unit) { CharacterrController::SilenceTarget(unit, 1); },
      [](CharacterData& unit) { CharacterrController::StunTarget(unit, 1); }, [&](CharacterData& unit) { Kill(unit); }};
  for (const auto& [skill, halfCharge, fullDamage] : rows) {
    for (const auto& interrupt : interruptions) {
      CharacterData& caster = Stage(skill, 0, {3, 0});
      // One of the interruptions kills the caster, and this dummy keeps his side from being empty
      // then.
      fight.Own(Dummy(), {0, 0});
      const CharacterData& victim = Foe({3, 7});
      StartCast(caster);
      Wait(halfCharge);
      interrupt(caster);
      Wait(5);
      EXPECT_NEAR(HealthLost(victim), fullDamage / 2, 0.1f) << NameOf(skill);
    }
  }
}

TEST_F(Strikes, ThatAStunCutsShortAreLostOrMadeWhenItEnds) {
  // The number is what the victim has lost once the stun is over. PERFECT_SHOT and BLOOD_ERUPTION
  // are made then, while CONCENTRATED_POWER is lost, hence its 0.
  for (const auto& [skill, damage] : {std::pair{PERFECT_SHOT, 400}, {BLOOD_ERUPTION, 200}, {CONCENTRATED_POWER, 0}}) {
    CharacterData& caster = Stage(skill);
    const CharacterData& victim = Foe({3, 4});
    StartCast(caster);
    CharacterrController::StunTarget(caster, 2);
    Wait(1.9f);
    EXPECT_EQ(HealthLost(victim), 0);
    Wait(2);
    EXPECT_EQ(HealthLost(victim), damage) << NameOf(skill);
  }
}

TEST_F(Strikes, OfAPerfectShotHitOnlyTheNewestTarget) {
  CharacterData& caster = Stage(PERFECT_SHOT);
  const CharacterData& one = Foe({3, 6});
  const CharacterData& other = Foe({4, 6});
  for (int shots = 1; shots <= 4; ++shots) {
    Cast(caster);
    Wait(1.2f);
    // The sum over both foes grows by one shot of 400 for each cast, whichever of them it strikes.
    // An older target that was still being shot at would add to it.
    EXPECT_EQ(HealthLost(one) + HealthLost(other), 400 * shots);
  }
}

TEST_F(Strikes, OfTwoSpillsTakeArmorOnceAndGiveBackWhatWasTaken) {
  CharacterData& strong = Stage(CORROSIVE_SPILL, 2);
  CharacterData& weak = Another(CORROSIVE_SPILL, 0, {4, 3});
  CharacterData& victim = Foe({7, 7});
  Cast(weak);
  Move(victim, {0, 7});
  Cast(strong);
  Wait(1.1f);
  // This is the amount of the strong spill alone; with the 2 of the weak one added it would be -8.
  // The later checks for 0 show that exactly what was taken is given back, and not a second time.
  EXPECT_EQ(victim.armor, -6);
  Wait(0.7f);
  EXPECT_EQ(victim.armor, 0) << "the weak spill does not cover it";
  Wait(10);
  EXPECT_EQ(victim.armor, 0);
}

TEST_F(Strikes, OfABeamAtItsCastersOwnCellHitNobody) {
  CharacterData& caster = Stage(FORCE_OF_THE_UNKNOWN);
  CharacterData& victim = Foe({3, 6});
  StartCast(caster);
  // Writes the cell alone, in the middle of the cast. Caster and target now share a cell, so there
  // is no direction between them for the beam to take.
  victim.coordPos = caster.coordPos;
  FinishCast(caster);
  Wait(3.5f);
  EXPECT_EQ(HealthLost(victim), 0);
}

TEST_F(Strikes, OfADashLandBehindTheFarthestTargetWhoseCellIsStillFree) {
  for (const bool isTaken : {false, true}) {
    CharacterData& caster = Stage(STUNNING_LEAP);
    CharacterData& ally = fight.Own(Dummy(), {0, 0});
    Foe({3, 6});
    Foe({5, 3});
    Foe({7, 7});  // Nothing lies behind it.
    StartCast(caster);
    // The ally steps in after the cast has begun, so the landing cell has to be judged at its end.
    // The foe at (3, 6) is farther than the one at (5, 3), so (3, 7) is preferred, and (6, 3) is
    // the next choice once that is taken.
    if (isTaken) Move(ally, {3, 7});
    FinishCast(caster);
    Wait(1);
    const Cell landing = isTaken ? Cell{6, 3} : Cell{3, 7};
    EXPECT_EQ(caster.coordPos, landing);
    EXPECT_LT(glm::distance(caster.Controller().Position(), fight.Board().GetCellPosition(landing)), 0.01f);
  }
}

TEST_F(Strikes, OfADasherThatIsHurledEndOnItsNewCell) {
  CharacterData& dasher = Stage(SLASH_AND_DASH, 0, {3, 1});
  Foe({3, 6});
  Cast(dasher);
  Wait(0.2f);
  // Moves the dasher while he is still on his way to the foe at (3, 6). The dash must not drag him
  // back: after the stun both his cell and his body have to be at (0, 0).
  Move(dasher, {0, 0});
  CharacterrController::StunTarget(dasher, 2);
  Wait(3);
  EXPECT_EQ(dasher.coordPos, Cell(0, 0));
  EXPECT_LT(glm::distance(dasher.Controller().Position(), fight.Board().GetCellPosition({0, 0})), 0.01f);
}

TEST_F(Strikes, WaitOutTheCooldownOfTheirStar) {
  constexpr PerStar<float> cooldown{10, 8, 6};
  for (int star = 0; star < starCount; ++star) {
    CharacterData& caster = Stage(CONCENTRATED_POWER, star);
    Foe({3, 4});
    Cast(caster);
    // At star 0 the first check falls at 9.9 seconds and the second at 10.4, on either side of the
    // ten.
    Wait(cooldown[star] - 0.1f);
    EXPECT_FALSE(caster.skill->CheckCooldown()) << star;
    Wait(0.5f);  // A frame in which an attack begins does not count.
    EXPECT_TRUE(caster.skill->CheckCooldown()) << star;
  }
}

TEST_F(Strikes, OfTheSmileHoldOnlyThoseWhoStayInFront) {
  CharacterData& caster = Stage(ENTRANCING_SMILE);
  const CharacterData& stays = Foe({3, 5});
  CharacterData& leaves = Foe({4, 6});
  const CharacterData& behind = Foe({3, 0});
  Cast(caster);
  EXPECT_FLOAT_EQ(leaves.attackDelay, 0.7f);
  EXPECT_FLOAT_EQ(behind.attackDelay, 1);
  // (6, 3) lies beside the caster and no longer in front. The quicker attacks are then taken back
  // from this foe, and when the others' time is up the stun and the damage bonus fall on the one
  // who stayed.
  Move(leaves, {6, 3});
  Wait(2.1f);
  EXPECT_FLOAT_EQ(leaves.attackDelay, 1);
  EXPECT_TRUE(IsStunned(stays) && !IsStunned(leaves) && !IsStunned(behind));
  EXPECT_EQ(stays.entrancingSmileBonusPhysicalDamagePercent, 30);
  Wait(2);
  EXPECT_EQ(stays.entrancingSmileBonusPhysicalDamagePercent, 0);
}

}  // namespace
}  // namespace game
