// A hero, creep or summoned creature. The registry holds one of each as a template; cards and boards hold copies,
// called units, which carry the state of a battle and own the objects that give them behaviour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/character_stats.h"
#include "game/battle/unit_types.h"

namespace game {

class CharacterrController;
class ClassBase;
class IAtack;
class IRange;
class ISkill;
class RaceBase;
struct CharacterSheet;

inline constexpr float fullMana = 100;

class CharacterData final : public CharacterStats, public Trackable {
 public:
  explicit CharacterData(const CharacterSheet& sheet);
  CharacterData(const CharacterData&) = delete;
  ~CharacterData();

  /// A new unit with this one's stats, name, star and kind, initialised, and with nothing of its battle.
  UnitPtr Clone() const;

  /// Makes the race, class and skill objects anew.
  void Init();
  /// Puts the unit into the scene, in place of any model it has. Set its side first.
  void CreateModel();
  /// Back to the template's values for the present star, after a battle or a change of star.
  void ResetData();
  /// The frame step of the controller, if there is one.
  void Update();

  /// In the scene and not fallen.
  bool IsAlive() const;
  bool IsMagicImmune() const;
  bool IsInvisible() const;
  /// Whether `object` is this unit's model.
  bool IsCreatedObjectIdentical(const ObjectRef& object) const;
  bool IsCoordsIdentical(Cell cell) const { return coordPos == cell; }
  bool IsHero() const { return !racesTypes.empty(); }
  bool Has(Race race) const;
  bool Has(CharacterClass characterClass) const;

  float CurrentHealth() const { return _currHealth; }
  /// Keeps it within 0 and the maximum, and shows the change over the unit.
  void SetCurrentHealth(float health);
  /// The same without a floating number, for a summon. Call it again after a change of the maximum.
  void SetStartingHealth(float health);
  float CurrentMana() const { return _currMana; }
  void SetCurrentMana(float mana);

  /// Throws for a unit that is not in the scene.
  CharacterrController& Controller() const;
  /// The rule of the present `rangeType`.
  const IRange& RangeRule() const;
  const CharacterSheet& Sheet() const { return _sheet; }
  /// The template of the model.
  ObjectRef CharPrefab() const;
  /// The portrait.
  SpriteName CharacterImage() const;

  const int id;
  std::string characterName;
  int level;  ///< The star, from 0. A creep's is its strength, which may be higher.
  const int cost;
  const std::vector<Race>& racesTypes;
  const std::vector<CharacterClass>& classesTypes;
  const Skill skillType;
  const Attack attackType;

  UnitRef target;
  Cell coordPos{0, 0};
  Cell chacheCoords{0, 0};  ///< Where it stood before the battle.
  bool isCharacterInFight = false;
  bool isEnemy = false;
  bool isCreep = false;
  bool isSummoned = false;

  std::vector<std::unique_ptr<RaceBase>> races;     ///< One for each of `racesTypes`.
  std::vector<std::unique_ptr<ClassBase>> classes;  ///< One for each of `classesTypes`.
  std::unique_ptr<ISkill> skill;                    ///< May be null.
  // Null while the unit is not in the scene.
  std::unique_ptr<IAtack> atack;
  std::unique_ptr<CharacterrController> characterController;

 private:
  /// Multiplies the template's health and damage for the star.
  void LevelUp(int newLvl);
  void MakeAdditionalChecksForCharacters();

  const CharacterSheet& _sheet;
  float _currHealth = 0;
  float _currMana = 0;
};

/// False also for no unit.
inline bool IsAlive(const UnitRef& unit) { return unit && unit->IsAlive(); }

}  // namespace game
