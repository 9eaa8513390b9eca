// The parts of skill effects that touch units. Each hands the models that it touches to its caster's skill, which
// decides friend or foe and the damage. Those that hit by contact need a trigger collider on their object.
#pragma once

#include <vector>

#include "game/battle/unit_types.h"

namespace game {

class SkillHit : public Component {
 public:
  /// Set by the skill that casts the effect. Once it has left the scene, nothing is hit.
  UnitRef caster;

 protected:
  static bool IsUnit(const Collider& collider);
  void HandOver(const Collider& collider) const;
};

/// Hits at every contact: <orb-of-deformation-collision/>. Also for the piercing shot and the blood eruption.
class OrbOfDeformationCollision final : public SkillHit {
 public:
  void OnTriggerEnter(Collider& other) override { HandOver(other); }
};

/// Its contacts hit nobody, since that bolt strikes when it arrives: <unstable-magic-collision/>.
class UnstableMagicCollision final : public SkillHit {};

/// A column that rises from its parent, and hits through the parent's orb collision: <blood-eruption-effect-logic/>.
class BloodEruptionEffectLogic final : public Component {
 public:
  void Load(const Node& node) override;
  void OnEnable() override { Owner().SetLocalPosition(Vec3{0}); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  float _speed = 5;
};

/// Hits at every contact, and shows its first child there: <slash-and-dash-effect/>. Also for the stunning leap.
class SlashAndDashEffect final : public SkillHit {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Grows, shrinks and switches itself off, and hits when a contact begins and when it ends: <stones-circle/>.
class StonesCircle final : public SkillHit {
 public:
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override { HandOver(other); }
  void OnTriggerExit(Collider& other) override { HandOver(other); }
  /// Does nothing: the ring stays where it was cast.
  void SetPosition() {}

 private:
  bool _increase = true;
};

/// One of two thrown axes, which hits each unit once: <axe-throw-collision/>.
class AxeThrowCollision final : public SkillHit {
 public:
  void OnTriggerEnter(Collider& other) override;

  ObjectRef mainTarget;
  int id = 0;  ///< Axe 1 leaves the main target to axe 0.

 private:
  std::vector<ObjectRef> _hitted;
};

/// Drops its first child from the sky, then hits all around: <meteor-movement speed="5"/>.
/// That child's first child is the explosion, and its second the tail.
class MeteorMovement final : public SkillHit {
 public:
  void Load(const Node& node) override;
  void OnEnable() override;
  void Update() override;

 private:
  float _speed = 5;
  bool _isBlasted = false;
};

/// A shield that bursts over all around its bearer: <unholy-shield-effect shield="path" blast="path"/>.
class UnholyShieldEffect final : public SkillHit {
 public:
  void SetShield() { _shieldEffect->SetActive(true); }
  void MakeBlast();

  void Load(const Node& node) override;

  UnitRef shieldOwner;

 private:
  ObjectLink _shieldEffect;
  ObjectLink _blastEffect;
};

}  // namespace game
