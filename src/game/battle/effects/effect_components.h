// Small components that many effect templates carry.
#pragma once

#include <vector>

#include "game/core/engine_types.h"
#include "game/core/game_timer.h"

namespace game {

/// Keeps its object over a unit: <effect-target-mover/>.
class EffectTargetMover final : public Component {
 public:
  void Update() override;

  ObjectRef target;
};

/// Switches its object off some seconds after each switch-on: <effect-auto-off time="2"/>.
/// With destroy="true" it removes the object instead, for an effect that is cloned anew for every use.
class EffectAutoOff final : public Component {
 public:
  void Load(const Node& node) override;
  void OnEnable() override { _timer.Start(time); }
  void Update() override;

  float time = 2;             ///< Read at the switch-on.
  ObjectRef transformCaster;  ///< Whom a pig keeps facing.

 private:
  GameTimer _timer;
  bool _destroys = false;
};

/// Dyes the model on its object: <materials-randomizator materials="#C04030 #3060C0" particles="path"/>.
/// When it starts it picks one of its materials, if it has any, also for the particles.
class MaterialsRandomizator final : public Component {
 public:
  void SetMaterial(Color dye);

  void Load(const Node& node) override;
  void Start() override;

 private:
  std::vector<Color> _materials;
  ObjectLink _particleSystem;
};

}  // namespace game
