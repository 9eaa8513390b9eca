/*
 * Checks the tables of heroes, creeps and summons for ids, counts, stat bounds, sprites and clips,
 * then how a unit grows with its level and how it fares in a short fight. The growth tests compare
 * a reset unit with its table entry, so the entries themselves must stay unchanged. The tests on
 * records turn units into text and back, and hand the reader damaged text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/sprite.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/mini_character_data.h"
#include "game/battle/skill_base.h"
#include "game/config/config.h"
#include "support/fight_test.h"

namespace game {
namespace {

using namespace support;
using Units = FightTest;
using Records = FightTest;

const UnitList& Heroes() { return CharacterDataHolder::Get().heroesData; }

// A hero with two races or two classes counts for both. The upper limit of nine holds for every
// kind, while the lower one is given by the caller.
template <class Kind>
void ExpectCarriers(Kind kind, int needed) {
  const auto count = std::ranges::count_if(Heroes(), [&](const UnitPtr& hero) { return hero->Has(kind); });
  EXPECT_GE(count, needed) << NameOf(kind);
  EXPECT_LE(count, 9) << NameOf(kind);
  EXPECT_TRUE(ui::Sprite::Find(CharacterDataHolder::SpriteOf(kind))) << NameOf(kind);
}

TEST_F(Units, AreFiftyFiveHeroesSixteenCreepsAndSevenSummons) {
  const auto& holder = CharacterDataHolder::Get();
  EXPECT_EQ(holder.heroesData.size(), 55);
  EXPECT_EQ(holder.creepsData.size(), 16);
  // A fatal check, because the fixed indices up to 6 below need all seven entries.
  ASSERT_EQ(holder.summonCreatures.size(), 7);
  for (const UnitList* list : {&holder.heroesData, &holder.creepsData, &holder.summonCreatures}) {
    // Ids must equal places in the list, since tests here, such as the growth one, use an id as an
    // index into the table.
    for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i]->id, i);
  }
  for (const UnitPtr& creep : holder.creepsData) {
    EXPECT_TRUE(creep->isCreep && !creep->IsHero() && creep->skillType == Skill::NONE) << creep->characterName;
  }
  using enum Skill;
  // Indexed by the summon's id, so the entries must stay in the order of summonCreatures.
  const Skill summonSkills[] = {
      NONE, NONE, EMPTY_SPACE_CREEP_SKILL, SUMMON_WURM_CREEP_SKILL, NONE, RAVEN_EMISSARY_CREEP_SKILL, NONE};
  for (const UnitPtr& summon : holder.summonCreatures) {
    EXPECT_EQ(summon->skillType, summonSkills[summon->id]) << summon->characterName;
    EXPECT_TRUE(summon->isSummoned && !summon->IsHero()) << summon->characterName;
  }
  EXPECT_EQ(holder.summonCreatures[1]->characterName, "Stone Guardian");
  EXPECT_EQ(holder.summonCreatures[4]->characterName, "Bat");
  const CharacterData& plant = *holder.summonCreatures[2];
  // With a speed of 0 it cannot walk up to an opponent, so its range has to make up for that.
  EXPECT_TRUE(plant.speed == 0 && plant.rangeType == Range::RANGE5);
  EXPECT_NE(holder.summonCreatures[4]->rangeType, Range::MELEE);
  EXPECT_NE(holder.summonCreatures[5]->rangeType, Range::MELEE);
  EXPECT_EQ(holder.summonCreatures[6]->maxHealth, 10000);
}

TEST_F(Units, CanReachEveryTopThreshold) {
  // Both arrays are indexed by the enumerator's value. A race or class inserted in the middle of
  // its enum shifts the numbers after it, so the arrays must change along with the enums.
  constexpr int racesNeed[] = {6, 2, 4, 6, 6, 4, 4, 1, 4, 6, 3, 4, 1};
  constexpr int classesNeed[] = {6, 4, 6, 6, 4, 9, 2, 2, 6, 6};
  for (const Race race : MembersOf<Race>()) ExpectCarriers(race, racesNeed[static_cast<int>(race)]);
  for (const auto kind : MembersOf<CharacterClass>()) ExpectCarriers(kind, classesNeed[static_cast<int>(kind)]);
}

TEST_F(Units, EachHaveASkillAndANameOfTheirOwnAndStatsWithinBounds) {
  // Sets drop duplicates, so a size of 55 at the end proves that no two heroes share a skill or a
  // name.
  std::set<Skill> skills;
  std::set<std::string> names;
  std::map<int, int> costs;
  for (const UnitPtr& hero : Heroes()) {
    SCOPED_TRACE(hero->characterName);
    skills.insert(hero->skillType);
    names.insert(hero->characterName);
    ++costs[hero->cost];
    // Both bounds are included. Taking floats lets one check serve whole numbers, fractions and
    // list sizes alike.
    const auto within = [](float value, float least, float most) { return value >= least && value <= most; };
    EXPECT_TRUE(within(hero->maxHealth, 400, 1000) && within(hero->damage, 40, 90));
    EXPECT_TRUE(within(hero->attackDelay, 0.9f, 1.6f) && hero->speed == 2);
    EXPECT_TRUE(within(hero->armor, 0, 10) && within(hero->magicResist, 0, 10));
    EXPECT_TRUE(within(hero->racesTypes.size(), 1, 2) && within(hero->classesTypes.size(), 1, 2));
    EXPECT_TRUE(ui::Sprite::Find(CharacterDataHolder::SpriteOf(hero->skillType)));
    // The race lengthens the range by one kind, which must exist and suit the weapon.
    EXPECT_FALSE(hero->Has(Race::TRANSCENDED) && (hero->rangeType == Range::MELEE || hero->rangeType == Range::RANGE5));
  }
  EXPECT_EQ(skills.size(), 55);
  EXPECT_EQ(names.size(), 55);
  // The set is sorted by enumerator value, so checking its last element bounds every hero's skill.
  EXPECT_LE(*skills.rbegin(), Skill::DEBILITATING_ORB);
  // A cost that no hero has reads as 0 from the map and fails here too.
  for (int cost = 1; cost <= 5; ++cost) EXPECT_GE(costs[cost], 5) << "a shop of one cost must be able to vary";
  // The shop lists name heroes by their place in the table. Inserting or moving a hero changes
  // whom these ids mean, which the costs here and the fixed ids below help to reveal.
  for (const int id : Config::tutorialShopFirstWave) EXPECT_EQ(Heroes()[id]->cost, 1);
  for (const int id : Config::tutorialShopSecondWave) EXPECT_LE(Heroes()[id]->cost, 2);
  EXPECT_EQ(Heroes()[13]->characterName, "Honor Guard");
  for (const int id : {11, 21, 23}) EXPECT_TRUE(Heroes()[id]->Has(CharacterClass::RESEARCHER));
}

TEST_F(Units, ShowInTheShopWhatTheyAreWithOneStar) {
  for (const UnitPtr& hero : Heroes()) {
    // The reset works on a clone, which leaves the table entry as the value to compare with.
    // Anything the reset added at this level would show as a difference.
    const UnitPtr unit = hero->Clone();
    unit->ResetData();
    EXPECT_EQ(std::tie(unit->maxHealth, unit->armor, unit->magicResist),
              std::tie(hero->maxHealth, hero->armor, hero->magicResist))
        << hero->characterName;
  }
}

TEST_F(Units, GrowWithTheirStarsAndForgetABattle) {
  // Levels count from zero, so level 1 is the second star. Each level doubles the health: a table
  // value of 500 becomes 1000 at level 1 and 2000 at level 2.
  const auto healthAt = [](const UnitPtr& unit, int star) {
    unit->level = star;
    unit->ResetData();
    return unit->CurrentHealth();
  };
  const UnitPtr plain = Hero(6);
  const UnitPtr researcher = Hero(Skill::SUMMON_PLANT);
  EXPECT_EQ(healthAt(plain, 1), 2 * Heroes()[6]->maxHealth);
  // This hero ends 100 below the plain fourfold value: a table value of 600 would give 2300
  // instead of 2400.
  EXPECT_EQ(healthAt(researcher, 2), 4 * Heroes()[researcher->id]->maxHealth - 100);
  EXPECT_EQ(healthAt(Hero(21), 2), 2300);
  EXPECT_EQ(healthAt(Hero(39), 2), 3000);
  // Creeps do not grow, whatever level they are given.
  EXPECT_EQ(healthAt(Creep(0), 2), Creep(0)->maxHealth);

  // Stands for what a battle leaves behind on a unit; the next reset has to clear it.
  plain->critChances = {50};
  plain->rangeType = Range::RANGE3;
  // The unit was already reset at level 1. Four times the table value, not eight, shows that
  // growth starts from the table again and does not build on the last result.
  EXPECT_EQ(healthAt(plain, 2), 4 * Heroes()[6]->maxHealth);
  EXPECT_EQ(plain->damage, 4 * Heroes()[6]->damage);
  EXPECT_TRUE(plain->critChances.empty());
  EXPECT_EQ(plain->rangeType, Range::MELEE);
}

TEST_F(Units, AllLandOneHitForEachAttackThroughTheirClips) {
  const auto& holder = CharacterDataHolder::Get();
  for (const UnitList* list : {&holder.heroesData, &holder.creepsData, &holder.summonCreatures}) {
    for (const UnitPtr& original : *list) {
      // The dummy stands on the next cell straight ahead, so even a melee unit can strike without
      // walking.
      CharacterData& unit = fight.Own(original->Clone(), {3, 3});
      const CharacterData& dummy = fight.Enemy(Dummy(), {3, 4});
      // Skills and rogue movement would add damage or delay of their own, so both are removed
      // before the fight starts and only plain attacks are counted.
      unit.skill.reset();
      unit.Controller().rogueMovementController.reset();
      fight.Start();
      unit.damage = 10;
      fight.Run(6 * unit.attackDelay);
      // Six attack delays at 10 damage make 60. A clip that lacks its hit event would give less,
      // and one with two events would give more.
      EXPECT_EQ(HealthLost(dummy), 60) << unit.characterName;
      // The next unit and its dummy take the same two cells, so the board has to be emptied first.
      fight.Clear();
    }
  }
}

TEST_F(Units, HaveAClipWithOneEventForEverySkillThatIsCast) {
  using enum Skill;
  // These skills are never cast, so no clip is looked up for them.
  const std::set passives{GUIDED_ARROW, KNOWLEDGE, PRESSURE_POINTS, SHARPSHOOTER, EVISCERATE, WARMING_UP};
  // For these skills the event may not come sooner than the given number of seconds into the clip.
  const std::map<Skill, float> charges{{FORCE_OF_THE_UNKNOWN, 3}, {PIERCING_SHOT, 1}};
  for (const UnitPtr& hero : Heroes()) {
    const Skill skill = hero->skillType;
    SCOPED_TRACE(NameOf(skill));
    if (passives.contains(skill)) {
      EXPECT_FALSE(hero->Has(Race::ANGEL)) << "an angel's full mana would be wasted";
      continue;
    }
    const engine::Clip* clip = hero->CharPrefab()->Get<Animator>("Scaler/Body")->FindClip(SkillTriggerOf(skill));
    // Fatal like the next check, since the lines after them read the clip and its first event.
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->events.size(), 1);
    EXPECT_EQ(clip->events[0].name, "EventSkill");
    EXPECT_GE(clip->events[0].time, charges.contains(skill) ? charges.at(skill) : 0);
    // The event has to fall more than one frame before the end of the clip, so that it still fires
    // while the clip plays.
    EXPECT_LT(clip->events[0].time, clip->length - Time::frame);
  }
}

TEST_F(Records, KeepPlacesCellsAndKindsButNoSummons) {
  const UnitPtr hero = Hero(12);
  hero->level = 1;
  // The two places differ on purpose: the text must hold {3, 2}, and reading it back sets coordPos
  // to that cell.
  hero->chacheCoords = {3, 2};
  hero->coordPos = {5, 5};
  // Four entries go in and three come out. The empty place stays as null, so the units after it
  // keep their position, while the summon is left out altogether.
  const std::string text = MiniCharacterData::Parse(UnitList{hero, nullptr, Creature(0), Creep(3)});
  EXPECT_EQ(text,
            R"([{"Id":12,"IsCreep":false,"Lvl":1,"X":3,"Y":2},null,{"Id":3,"IsCreep":true,"Lvl":10,"X":0,"Y":0}])");

  const UnitList read = MiniCharacterData::DeParseList(text).value();
  EXPECT_EQ(MiniCharacterData::Parse(read), text);
  EXPECT_EQ(read[0]->coordPos, Cell(3, 2));
  EXPECT_EQ(read[2]->characterName, Creep(3)->characterName);
  EXPECT_TRUE(MiniCharacterData::DeParseList("").value().empty());
}

TEST_F(Records, AreRefusedWholeForAnyFault) {
  // Doubled braces are literal ones in a format string. The first record is always valid, so a
  // refusal shows that one bad record spoils the whole list.
  const auto with = [](std::string_view id, std::string_view level, std::string_view x = "0") {
    return fmt::format(
        R"([{{"Id":1,"IsCreep":false,"Lvl":0,"X":1,"Y":1}},{{"Id":{},"IsCreep":false,"Lvl":{},"X":{},"Y":0}}])", id,
        level, x);
  };
  // The highest values that pass: id 54 of 55 heroes, level 2 and column 7. The cases below go one
  // step beyond each.
  ASSERT_TRUE(MiniCharacterData::DeParseBoard(with("54", "2", "7")));
  // 4294967297 is 2^32 + 1 and would turn into the valid id 1 if it were cut to 32 bits.
  for (const std::string& text :
       {std::string("[{"), std::string("{}"), std::string("[7]"), std::string("[{}]"), with("55", "0"), with("-1", "0"),
        with("1.5", "0"), with("4294967297", "0"), with("\"1\"", "0"), with("1", "3"), with("1", "-1")}) {
    EXPECT_FALSE(MiniCharacterData::DeParseList(text)) << text;
  }
  // A board is stricter than a list: the same texts are read as a list, but a column of 8 or -1,
  // or an empty entry, has no place on the board.
  for (const std::string& text : {with("1", "0", "8"), with("1", "0", "-1"), std::string("[null]")}) {
    EXPECT_FALSE(MiniCharacterData::DeParseBoard(text)) << text;
    EXPECT_TRUE(MiniCharacterData::DeParseList(text)) << text;
  }
}

}  // namespace
}  // namespace game
