// Components that move parts of a skill's effect and decide nothing about the fight.
#pragma once

#include <span>

#include "game/battle/unit_types.h"

namespace game {

/// Flashes its child "SoftPunchLight" at a struck unit: <defensive-stance-effect/>.
class DefensiveStanceEffect final : public Component {
 public:
  /// An earlier blast's switch-off still comes at its own time.
  void StartBlast(const ObjectRef& target, float duration);

  void Awake() override { Blast()->SetActive(false); }

 private:
  ObjectRef Blast() const { return Owner().Get("SoftPunchLight"); }
};

/// Scrolls the texture of the line on its object: <offset-ray-mover speed="2"/>.
class OffsetRayMover final : public Component {
 public:
  void Load(const Node& node) override;
  void Update() override;

 private:
  float _offset = 0;
  float _speed = 2;
};

/// Copies its first child onto a unit as a mark: <detect-weak-spots-effect/>.
class DetectWeakSpotsEffect final : public Component {
 public:
  void ActivateSkill(const CharacterData& target);

  void Awake() override;
};

/// Shows its children at given points; each switches itself off again: <enabe-child-effect/>.
class EnabeChildEffect final : public Component {
 public:
  /// A point for which no child is free is skipped. `durations` is empty, or as long as `points`.
  void EnableEffects(std::span<const Vec3> points, std::span<const float> durations = {});

  void Awake() override;
};

/// Turns its object about its own forward axis: <rotate-swords/>.
class RotateSwords final : public Component {
 public:
  void Update() override;
};

/// Moves its object up and down: <skill-bouncing height="2.5" speed="10"/>.
class SkillBouncing final : public Component {
 public:
  void Load(const Node& node) override;
  void Update() override;

 private:
  float _height = 2.5f;
  float _speed = 10;
};

}  // namespace game
