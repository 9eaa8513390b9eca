/*
 * Builds units from their sheets, puts them into the scene and brings them back to their proper
 * values between battles. A unit copies its stats from the sheet but only refers to the sheet
 * itself, so ResetData can fetch the untouched values again. From there the order matters: sheet
 * values, growth for the star, full health, and then the races and classes. Changes of health and
 * mana go through setters that keep them in range and refresh the bar when there is a controller.
 */
#include "game/battle/character_data.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/attack_kinds.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/character_sheet.h"
#include "game/battle/i_skill.h"
#include "game/battle/synergy.h"
#include "game/config/config.h"

namespace game {
namespace {

// Indexed by the star from 0, so 500 health on a sheet is 500, 1000 or 2000.
constexpr PerStar<float> starMultiplier{1, 2, 4};
/// What a researcher's health falls short of the usual at three stars.
constexpr float researcherHealthPenalty = 100;

// The heroes that grow by a table of their own.
constexpr int acidicBrood = 0;
constexpr int desertGuide = 11;
constexpr int honorGuard = 13;
constexpr int runebreaker = 15;
constexpr int soulSeeker = 21;
constexpr int veteranHealer = 23;
constexpr int prismAdept = 27;
constexpr int wurmTamer = 39;

}  // namespace

UnitRef::UnitRef(const UnitPtr& unit) : Handle(unit.get()) {}

// The lists of races and classes are references into the sheet, as is _sheet itself, so the sheet
// must outlive the unit. Those of the Roster do, being static.
CharacterData::CharacterData(const CharacterSheet& sheet)
    : CharacterStats(sheet.stats),
      id(sheet.id),
      characterName(sheet.name),
      level(sheet.level),
      cost(sheet.cost),
      racesTypes(sheet.races),
      classesTypes(sheet.classes),
      skillType(sheet.skill),
      attackType(sheet.attack),
      _sheet(sheet),
      _currHealth(maxHealth) {
  Init();
}

// Defined here because the header only declares the types that its unique_ptr members must delete.
CharacterData::~CharacterData() = default;

UnitPtr CharacterData::Clone() const {
  auto unit = std::make_shared<CharacterData>(_sheet);
  // The cast limits the assignment to the stats. They replace those the constructor took from the
  // sheet, so growth already gained is kept: 2000 health stays 2000, not the sheet's 500.
  static_cast<CharacterStats&>(*unit) = *this;
  // The constructor filled the health to the sheet's maximum, which may differ from this one's.
  // Side, cell and target keep their defaults.
  unit->_currHealth = maxHealth;
  unit->characterName = characterName;
  unit->level = level;
  unit->isCreep = isCreep;
  unit->isSummoned = isSummoned;
  return unit;
}

// Clears both lists first, so a second call does not double the synergies.
void CharacterData::Init() {
  races.clear();
  for (const Race race : racesTypes) races.push_back(MakeSynergy(race));
  classes.clear();
  for (const CharacterClass characterClass : classesTypes) classes.push_back(MakeSynergy(characterClass));
  skill = MakeSkill(*this);
}

void CharacterData::CreateModel() {
  if (characterController) characterController->Destroy();
  // Comes before the attack, which takes its animator from the controller.
  characterController = std::make_unique<CharacterrController>(CharPrefab()->Clone(), *this);
  atack = MakeAtack(attackType, characterController->charAnimator);
  // The skill from Init was made while there was no controller, so it is made again now that there
  // is one.
  skill = MakeSkill(*this);
  characterController->SetSkillTimer();
  SetStartingHealth(maxHealth);
  SetCurrentMana(0);
}

void CharacterData::ResetData() {
  // Wipes whatever the battle and earlier growth did to the stats. Everything below builds on
  // these values.
  static_cast<CharacterStats&>(*this) = _sheet.stats;
  isCharacterInFight = false;
  target = {};
  SetCurrentMana(0);
  if (characterController) {
    characterController->Reset();
    if (skill) {
      skill->ResetCachData();
      skill = MakeSkill(*this);  // Nothing of the battle is left in a new one, and the old one's callbacks lapse.
    }
  }
  // Creeps and summons skip the growth. A creep's level may be higher than the last star, and
  // would then run past the tables.
  if (IsHero()) {
    LevelUp(level);
    MakeAdditionalChecksForCharacters();
  }
  // Waits for the growth, since the health is capped at the maximum: filled earlier, a hero
  // growing from 600 to 1200 would start half empty.
  SetStartingHealth(maxHealth);
  if (!characterController) return;
  for (const auto& race : races) race->Reset(*this);
  for (const auto& characterClass : classes) characterClass->Reset(*this);
}

// Multiplies in place, so it must start from the sheet's values. Twice in a row at star 1 would
// turn 600 health into 2400 instead of 1200.
void CharacterData::LevelUp(int newLvl) {
  maxHealth *= starMultiplier.at(newLvl);
  damage *= starMultiplier.at(newLvl);
  // Taken off after the multiplication: 500 becomes 2000 and then 1900.
  if (newLvl == starCount - 1 && Has(CharacterClass::RESEARCHER)) maxHealth -= researcherHealthPenalty;
  if (characterController) characterController->SetPlayerLevelEffect(newLvl);
}

// Replaces values instead of multiplying them, so it must follow LevelUp or its health would be
// multiplied as well. The ids are those of heroes. Creeps and summons count from 0 too, and only
// the IsHero test in ResetData keeps them from matching.
void CharacterData::MakeAdditionalChecksForCharacters() {
  const auto forStar = [&](const auto& table) { return static_cast<float>(table[level]); };
  if (id == acidicBrood) armor = Config::acidicBroodArmor[level];
  if (id == honorGuard) armor = Config::honorGuardArmor[level];
  if (id == runebreaker || id == prismAdept) magicResist = forStar(Config::magicResistSteps);
  if (id == desertGuide) maxHealth = forStar(Config::desertGuideHealth);
  if (id == soulSeeker) maxHealth = forStar(Config::soulrSeekerHealth);
  if (id == veteranHealer) maxHealth = forStar(Config::veteranHealerHealth);
  if (id == wurmTamer) maxHealth = forStar(Config::wurmTamerHealth);
}

void CharacterData::Update() {
  if (characterController) characterController->Update();
}

bool CharacterData::IsAlive() const {
  return characterController && characterController->State() != CharacterState::Die;
}

bool CharacterData::IsMagicImmune() const { return skill && skill->MakesMagicImmune(); }

bool CharacterData::IsInvisible() const { return skill && skill->MakesInvisible(); }

bool CharacterData::IsCreatedObjectIdentical(const ObjectRef& object) const {
  return object && characterController && characterController->charObject == object;
}

bool CharacterData::Has(Race race) const { return std::ranges::count(racesTypes, race) > 0; }

bool CharacterData::Has(CharacterClass characterClass) const {
  return std::ranges::count(classesTypes, characterClass) > 0;
}

// The bar is told first, while CurrentHealth() still gives the old value, and it gets the number
// as passed in: at -30 the bar receives -30 but 0 is stored.
void CharacterData::SetCurrentHealth(float health) {
  if (characterController) characterController->characterBar.SetHealthUI(health);
  SetStartingHealth(health);
}

void CharacterData::SetStartingHealth(float health) {
  // With a maximum of 500, 650 becomes 500 and -30 becomes 0. The outer max also yields 0 should
  // the maximum itself fall below 0, a case in which std::clamp would be undefined.
  _currHealth = std::max(0.0f, std::min(health, maxHealth));
  if (characterController) characterController->characterBar.SetSliders();
}

void CharacterData::SetCurrentMana(float mana) {
  _currMana = std::clamp(mana, 0.0f, fullMana);
  if (characterController) characterController->characterBar.SetSliders();
}

CharacterrController& CharacterData::Controller() const {
  if (!characterController) throw std::logic_error(characterName + " is not on a board");
  return *characterController;
}

const IRange& CharacterData::RangeRule() const { return RangeRuleOf(rangeType); }

ObjectRef CharacterData::CharPrefab() const {
  // A reference into the map, so the assignment below fills the cache. The address of the sheet
  // serves as the key, and all units of one sheet share the template.
  ObjectRef& prefab = CharacterDataHolder::Get()._charPrefabs[&_sheet];
  if (!prefab) prefab = World::Current().AddTemplate(_sheet.figure);
  return prefab;
}

SpriteName CharacterData::CharacterImage() const { return "portrait:" + _sheet.file; }

}  // namespace game
