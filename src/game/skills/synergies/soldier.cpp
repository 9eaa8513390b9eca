// Every three seconds the soldiers roll anew for shields of up to three levels.
#include "game/battle/character_controller.h"
#include "game/battle/effects/scene_effects_holder.h"
#include "game/skills/synergies/unit_synergy.h"

namespace game {
namespace {

// `Action` lists the soldiers through the base's calls to `ApplyEffect`, and `Update` then gives
// each a new level at every roll. A shield lasts until the next roll, which may raise, lower or
// remove it.
class Soldier final : public UnitSynergy<CharacterClass::SOLDIER> {
 public:
  static constexpr SynergyInfo info{"Soldier",
                                    {{{2, "All soldiers have 30% chance to trigger a shield."},
                                      {4, "All soldiers have an additional 30% chance to trigger a shield."},
                                      {6, "All soldiers have an additional 30% chance to trigger a shield."}}}};

  void Update() override {
    if (!shieldTriggerTimer.CheckTimeEvent(Time::Delta())) return;
    // The dead go first, so that they neither count towards the numbers that `RollLevels` asks for
    // nor have their stats changed. `levels` then matches `soldiers` index by index.
    std::erase_if(soldiers, [](const Bearer& soldier) { return !IsAlive(soldier.unit); });
    const std::vector<int> levels = RollLevels();
    for (std::size_t i = 0; i < soldiers.size(); ++i) SetShield(soldiers[i], levels[i]);
  }

 private:
  struct Shield {
    int armor;
    float magicResist;
    std::array<float, 3> chances;  ///< Of rising to it from the level below, by step.
  };

  struct Bearer {
    UnitRef unit;
    int level = 0;
  };

  static constexpr float rollPeriod = 3;
  // A row holds the whole bonus of its level, not what it adds to the one below. Magic resistance
  // closes three quarters of the gap to 100 with each level: 75, then 75 + 18.75, then 93.75 +
  // 4.6875.
  static constexpr Shield shields[]{
      {0, 0, {}}, {30, 75, {30, 51, 65}}, {60, 93.75f, {0, 9, 21}}, {90, 98.4375f, {0, 0, 2}}};

  void Action(const UnitList& allyes, const UnitList& enemies) override {
    // Emptied before the base fills it again, or soldiers from an earlier call would still be
    // listed.
    soldiers.clear();
    shieldTriggerTimer.Start(rollPeriod);
    UnitSynergy::Action(allyes, enemies);
  }

  void ApplyEffect(CharacterData& unit) override { soldiers.push_back({unit}); }

  /// The second level is rolled for only when two soldiers have the first, and the third when three have the second.
  std::vector<int> RollLevels() const {
    std::vector<int> levels(soldiers.size());
    // When one soldier of four reaches level 1, that count of 1 is below 2 and the rolling ends.
    for (int next = 1; next < std::ssize(shields) && std::ranges::count(levels, next - 1) >= next; ++next) {
      for (int& level : levels) {
        if (level == next - 1 && RollChance(shields[next].chances[currentBuffStep])) level = next;
      }
    }
    return levels;
  }

  static void SetShield(Bearer& soldier, int level) {
    // Only the difference is added, so other bonuses stay as they are: a fall from level 2 to 1
    // changes armor by 30 - 60 = -30, and the same level again changes nothing.
    const Shield& old = shields[std::exchange(soldier.level, level)];
    CharacterData& unit = *soldier.unit;
    unit.armor += shields[level].armor - old.armor;
    unit.magicResist += shields[level].magicResist - old.magicResist;

    CharacterrController& controller = unit.Controller();
    ObjectRef& visual = controller.soldierShieldEffect;
    if (!visual && level > 0) visual = SceneEffectsHolder::ShieldEffect()->Clone(controller.castHolder);
    if (visual) visual->SetActive(level > 0);
  }

  std::vector<Bearer> soldiers;
  GameTimer shieldTriggerTimer;
};

const RegisterSynergies<Soldier> registration;

}  // namespace
}  // namespace game
